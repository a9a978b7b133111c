/*
 * Checks a game script with a reader written separately from the program's own, so the two
 * readings can be compared. Reader lexes the whole script into tokens first and only then parses,
 * and a failure in either stage stops the reading. Each parsed "NAME(args)" statement is checked
 * against the command table by argument count and type letters and then given extra checks for
 * towns, players and tribes. Refused lines and misbehaving lines are gathered in a
 * ReferenceReading. readAsTheGame reads a script once, while readEachLine reads it line by line so
 * that each line's outcome can be told apart.
 */
#include "ReferenceReader.h"

#include <QHash>
#include <QStringList>

// Written from the facts about the game's script reader alone, apart from the program's
// own reading, so that the two can be held against each other.

namespace {

// Every command and its argument types, "NAME TYPES; …".
const char* const kCommands =
    "SET_A_TOWNS_INFLUENCE_MULTIPLIER NF; CREATE_MIST VFNFF; CREATE_PATH NNNN; CREATE_TOWN NVSNS; "
    "SET_TOWN_BELIEF NSF; SET_TOWN_BELIEF_CAP NSF; SET_TOWN_UNINHABITABLE N; "
    "SET_TOWN_CONGREGATION_POS NV; CREATE_ABODE NVSNNNN; CREATE_PLANNED_ABODE NVSNNNN; "
    "CREATE_TOWN_CENTRE NVSNNN; CREATE_TOWN_SPELL NS; CREATE_NEW_TOWN_SPELL NS; "
    "CREATE_TOWN_CENTRE_SPELL_ICON NS; CREATE_SPELL_ICON VSNNN; CREATE_PLANNED_SPELL_ICON NVSNNN; "
    "CREATE_VILLAGER VVS; CREATE_TOWN_VILLAGER NVSN; CREATE_SPECIAL_TOWN_VILLAGER NVNN; "
    "CREATE_VILLAGER_POS VVSN; CREATE_CITADEL VNSNN; CREATE_PLANNED_CITADEL NVNSNN; "
    "CREATE_CREATURE_PEN VNNNNN; CREATE_WORSHIP_SITE VNSSNN; CREATE_PLANNED_WORSHIP_SITE VNSSNN; "
    "CREATE_ANIMAL VNNN; CREATE_NEW_ANIMAL VNNNN; CREATE_FOREST NV; CREATE_TREE NVNNN; "
    "CREATE_NEW_TREE NVNNFFF; CREATE_FIELD VN; CREATE_TOWN_FIELD NVN; CREATE_FISH_FARM VN; "
    "CREATE_TOWN_FISH_FARM NVN; CREATE_FEATURE VNNNN; CREATE_FLOWERS VNFF; CREATE_WALL_SECTION VNNNN; "
    "CREATE_PLANNED_WALL_SECTION VNNNN; CREATE_PITCH VNNNNN; CREATE_POT VNNN; "
    "CREATE_TOWN_TEMPORARY_POTS NNN; CREATE_MOBILEOBJECT VNNN; CREATE_MOBILESTATIC VNFF; "
    "CREATE_MOBILE_STATIC VNFFFFF; CREATE_DEAD_TREE VSNFFFF; CREATE_SCAFFOLD NVNNN; COUNTRY_CHANGE VN; "
    "HEIGHT_CHANGE VN; CREATE_CREATURE VNN; CREATE_CREATURE_FROM_FILE SNSV; CREATE_FLOCK NVVNNN; "
    "LOAD_LANDSCAPE S; VERSION F; CREATE_AREA VF; START_CAMERA_POS V; FLY_BY_FILE S; TOWN_NEEDS_POS NV; "
    "CREATE_FURNITURE VNF; CREATE_BIG_FOREST VNFF; CREATE_NEW_BIG_FOREST VNNFF; "
    "CREATE_INFLUENCE_RING VNFN; CREATE_WEATHER_CLIMATE NNVFF; CREATE_WEATHER_CLIMATE_RAIN NFNNN; "
    "CREATE_WEATHER_CLIMATE_TEMP NFF; CREATE_WEATHER_CLIMATE_WIND NFFF; CREATE_WEATHER_STORM NVFNSSSFV; "
    "BRUSH_SIZE FF; CREATE_STREAM N; CREATE_STREAM_POINT NV; CREATE_WATERFALL V; CREATE_ARENA VF; "
    "CREATE_FOOTPATH N; CREATE_FOOTPATH_NODE NV; LINK_FOOTPATH N; CREATE_BONFIRE VFFF; CREATE_BASE VN; "
    "CREATE_NEW_FEATURE VSNNN; SET_INTERACT_DESIRE F; TOGGLE_COMPUTER_PLAYER SN; "
    "SET_COMPUTER_PLAYER_CREATURE_LIKE SS; MULTIPLAYER_DEBUG NN; CREATE_STREET_LANTERN VN; "
    "CREATE_STREET_LIGHT V; SET_LAND_NUMBER N; CREATE_ONE_SHOT_SPELL VS; CREATE_ONE_SHOT_SPELL_PU VS; "
    "CREATE_FIRE_FLY V; TOWN_DESIRE_BOOST NSF; CREATE_ANIMATED_STATIC VSNN; "
    "FIRE_FLY_SPELL_REWARD_PROB SF; CREATE_NEW_TOWN_FIELD NVNF; CREATE_SPELL_DISPENSER NVSSFFF; "
    "LOAD_COMPUTER_PLAYER_PERSONALLTY NV; SET_COMPUTER_PLAYER_PERSONALLTY SVF; "
    "SET_GLOBAL_LAND_BALANCE NF; SET_LAND_BALANCE SNF; CREATE_DRINK_WAYPOINT V; "
    "SET_TOWN_INFLUENCE_MULTIPLIER F; SET_PLAYER_INFLUENCE_MULTIPLIER F; "
    "SET_TOWN_BALANCE_BELIEF_SCALE NF; START_GAME_MESSAGE SN; ADD_GAME_MESSAGE_LINE SN; EDIT_LEVEL; "
    "SET_NIGHTTIME FFF; MAKE_LAST_OBJECT_ARTIFACT NSF; SET_LOST_TOWN_SCALE F; ";

// Builds the table once, on first call, by splitting each "NAME TYPES" entry; for example
// "CREATE_PATH NNNN" maps CREATE_PATH to "NNNN". EDIT_LEVEL has no type letters, so it maps to an
// empty string and takes zero arguments.
const QHash<QByteArray, QByteArray>& commands()
{
    static const QHash<QByteArray, QByteArray> table = [] {
        QHash<QByteArray, QByteArray> made;
        for (const QByteArray& entry : QByteArray(kCommands).split(';')) {
            const QList<QByteArray> parts = entry.trimmed().split(' ');
            // The text after the final "; " trims to nothing, so this skips that empty entry.
            if (!parts[0].isEmpty())
                made.insert(parts[0], parts.size() > 1 ? parts[1] : QByteArray());
        }
        return made;
    }();
    return table;
}

// Type letters follow from these kinds: Whole is N, Decimal is F, Text is V or S, and a bare Word
// used as an argument also counts as S.
enum class Kind { Word, Whole, Decimal, Text, Operator, LineEnd };

struct Token {
    Kind kind;
    QByteArray bytes;
    int line;
};

bool letter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool digit(char c)
{
    return c >= '0' && c <= '9';
}

// A number as the reader reads one, all of `text`: "-" optional, then digits and points.
bool wholeNumberText(const QByteArray& text, bool* decimal)
{
    // "-.5" passes as a decimal, but ".5" and a lone "-" fail, and "1.2.3" passes as a decimal
    // because points are not counted.
    int at = text.startsWith('-') ? 1 : 0;
    const QByteArray rest = text.mid(at);
    if (rest.isEmpty() || rest == "." || (at == 0 && rest.startsWith('.')))
        return false;
    for (char c : rest) {
        if (!digit(c) && c != '.')
            return false;
    }
    *decimal = rest.contains('.');
    // Only numbers without a point are bounded, and the sign is ignored here, so both "2147483648"
    // and "-2147483648" are refused.
    if (!*decimal && rest.toDouble() > 2147483647.0)
        return false;
    return true;
}

// A string is a position when it holds exactly two numbers split by one comma, such as "1.5, 2".
// Only leading blanks are stripped, so "1 ,2" and "1,2,3" fail.
bool positionText(const QByteArray& text)
{
    const QList<QByteArray> sides = text.split(',');
    if (sides.size() != 2)
        return false;
    for (QByteArray side : sides) {
        while (side.startsWith(' ') || side.startsWith('\t'))
            side.remove(0, 1);
        bool decimal = false;
        if (!wholeNumberText(side, &decimal))
            return false;
    }
    return true;
}

// The Reader keeps a reference to the script, so the script must outlive it. readAsTheGame keeps
// the Reader alive only within its return statement.
class Reader {
public:
    explicit Reader(const QByteArray& script) : script_(script) {}

    // Parsing runs only if lexing got through the whole script. result_ is moved out, so each
    // Reader is run once.
    ReferenceReading run()
    {
        if (lex())
            parse();
        return std::move(result_);
    }

private:
    // Marks a line as refused and returns false, so callers can refuse and stop in a single
    // return.
    bool refuse(int line)
    {
        result_.refused.insert(line);
        return false;
    }

    bool lex()
    {
        int line = 1;
        qsizetype i = 0;
        const qsizetype n = script_.size();
        while (i < n) {
            const char c = script_[i];
            const uchar u = uchar(c);
            if (c == '\n') {
                tokens_.push_back({Kind::LineEnd, {}, line});
                ++line;
                ++i;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++i;
            } else if (c == '*' || (c == '/' && i + 1 < n && script_[i + 1] == '/')) {
                while (i < n && script_[i] != '\n')
                    ++i;
            } else if (c == '"') {
                // Strings have no escapes and may span lines. An unclosed quote refuses the line
                // where the string starts and ends lexing, so nothing in the script is parsed.
                const qsizetype end = script_.indexOf('"', i + 1);
                if (end < 0)
                    return refuse(line);
                const QByteArray text = script_.mid(i + 1, end - i - 1);
                tokens_.push_back({Kind::Text, text, line});
                // The token keeps its starting line, and the counter moves past any newlines
                // inside the string.
                line += int(text.count('\n'));
                i = end + 1;
            } else if (letter(c)) {
                qsizetype end = i;
                while (end < n && (letter(script_[end]) || digit(script_[end])))
                    ++end;
                const QByteArray word = script_.mid(i, end - i);
                // Any word whose upper-case form starts with REM, such as "Remark" or "REMOVE",
                // turns the rest of its line into a comment.
                if (word.toUpper().startsWith("REM")) {
                    while (i < n && script_[i] != '\n')
                        ++i;
                    continue;
                }
                tokens_.push_back({Kind::Word, word, line});
                i = end;
            } else if (c == '-' || digit(c)) {
                qsizetype end = i + 1;
                while (end < n && (digit(script_[end]) || script_[end] == '.'))
                    ++end;
                const QByteArray number = script_.mid(i, end - i);
                bool decimal = false;
                // A "-" with no digits after it, or a whole number over the bound, refuses the
                // line and stops lexing.
                if (!wholeNumberText(number, &decimal))
                    return refuse(line);
                tokens_.push_back({decimal ? Kind::Decimal : Kind::Whole, number, line});
                i = end;
            } else if (c == '=' || c == ',' || c == '(' || c == ')') {
                tokens_.push_back({Kind::Operator, QByteArray(1, c), line});
                ++i;
            } else {
                (void)u;
                // Any other character, such as ";" or "+", refuses its line.
                return refuse(line);
            }
        }
        return true;
    }

    bool isOperator(std::size_t at, char c) const
    {
        return at < tokens_.size() && tokens_[at].kind == Kind::Operator && tokens_[at].bytes[0] == c;
    }

    // Tokens that do not start "Word (" are passed over. Any refusal, whether from argument syntax
    // or from run, stops the whole parse, so later lines are never examined.
    void parse()
    {
        std::size_t at = 0;
        while (at < tokens_.size()) {
            if (tokens_[at].kind != Kind::Word || !isOperator(at + 1, '(')) {
                ++at;
                continue;
            }
            const Token& name = tokens_[at];
            at += 2;
            QList<Token> arguments;
            // "NAME()" gives zero arguments and matches only commands that have no type letters.
            if (isOperator(at, ')')) {
                ++at;
            } else {
                for (;;) {
                    // An argument can be neither an operator nor a line end, so a statement cannot
                    // span lines, and "F(,1)" or a missing ")" refuses the line.
                    if (at >= tokens_.size() || tokens_[at].kind == Kind::Operator
                        || tokens_[at].kind == Kind::LineEnd) {
                        refuse(at < tokens_.size() ? tokens_[at].line : name.line);
                        return;
                    }
                    arguments.push_back(tokens_[at++]);
                    if (isOperator(at, ',')) {
                        ++at;
                        continue;
                    }
                    if (isOperator(at, ')')) {
                        ++at;
                        break;
                    }
                    refuse(at < tokens_.size() ? tokens_[at].line : name.line);
                    return;
                }
            }
            if (!run(name, arguments))
                return;
            // The token after ")" is dropped; a statement that began there is lost.
            if (at < tokens_.size()) {
                // With "A() B()" on one line, B's "B" is the token dropped here, so B's line is
                // marked misbehaving and B is never run.
                if (tokens_[at].kind == Kind::Word && isOperator(at + 1, '('))
                    result_.misbehaving.insert(tokens_[at].line);
                ++at;
            }
        }
    }

    static char typeOf(const Token& token)
    {
        switch (token.kind) {
        case Kind::Whole: return 'N';
        case Kind::Decimal: return 'F';
        // A quoted string counts as V when it reads as a position and as S otherwise.
        case Kind::Text: return positionText(token.bytes) ? 'V' : 'S';
        default: return 'S';
        }
    }

    bool run(const Token& name, const QList<Token>& arguments)
    {
        const auto found = commands().constFind(name.bytes);
        if (found == commands().constEnd())
            return refuse(name.line);
        const QByteArray& types = *found;
        // The count must equal the number of type letters exactly, for example four arguments for
        // CREATE_PATH.
        if (arguments.size() != types.size())
            return refuse(name.line);
        // Apart from the belief commands' third argument, types must match exactly; "VERSION(2)"
        // is refused because 2 is N and VERSION wants F.
        const bool belief = name.bytes == "SET_TOWN_BELIEF" || name.bytes == "SET_TOWN_BELIEF_CAP";
        for (qsizetype i = 0; i < types.size(); ++i) {
            const char type = typeOf(arguments[i]);
            // Only a stricter reader refuses a whole-number belief.
            if (type != types[i] && !(belief && i == 2 && type == 'N' && types[i] == 'F'))
                return refuse(name.line);
        }
        carryOut(name, arguments);
        return true;
    }

    // carryOut only marks lines as misbehaving and never refuses them, so the statement still
    // counts as read.
    void carryOut(const Token& name, const QList<Token>& arguments)
    {
        static const QStringList players = {"PLAYER_ONE",  "PLAYER_TWO", "PLAYER_THREE", "PLAYER_FOUR",
                                            "PLAYER_FIVE", "PLAYER_SIX", "PLAYER_SEVEN", "PLAYER_EIGHT"};
        static const QStringList tribes = {"CELTIC", "AFRICAN",  "AZTEC", "JAPANESE", "INDIAN",
                                           "EGYPTIAN", "GREEK", "NORSE", "TIBETAN"};
        const QByteArray& command = name.bytes;
        const auto misbehaves = [&] { result_.misbehaving.insert(name.line); };
        // Only a stricter reader refuses a player name in lower case.
        const auto player = [&](int at, bool neutral) {
            const QString text = QString::fromLatin1(arguments[at].bytes);
            // The eight player names match in any case, but NEUTRAL, where it is allowed, must be
            // upper case.
            if (!players.contains(text.toUpper()) && !(neutral && text == "NEUTRAL"))
                misbehaves();
        };
        // The text before the first underscore must exactly match a tribe, and something must
        // follow the underscore: "CELTIC_X" passes, while "CELTIC" and "CELTIC_" misbehave.
        const auto tribeType = [&](int at) {
            const QByteArray text = arguments[at].bytes;
            const qsizetype cut = text.indexOf('_');
            if (cut < 0 || cut + 1 == text.size() || !tribes.contains(QString::fromLatin1(text.left(cut))))
                misbehaves();
        };
        static const QList<QByteArray> withTown = {
            "SET_A_TOWNS_INFLUENCE_MULTIPLIER", "SET_TOWN_BELIEF", "SET_TOWN_BELIEF_CAP", "SET_TOWN_UNINHABITABLE",
            "SET_TOWN_CONGREGATION_POS", "CREATE_ABODE", "CREATE_PLANNED_ABODE", "CREATE_TOWN_CENTRE",
            "CREATE_TOWN_SPELL", "CREATE_NEW_TOWN_SPELL", "CREATE_TOWN_CENTRE_SPELL_ICON",
            "CREATE_PLANNED_SPELL_ICON", "CREATE_TOWN_VILLAGER", "CREATE_SPECIAL_TOWN_VILLAGER",
            "CREATE_PLANNED_CITADEL", "CREATE_TOWN_FIELD", "CREATE_TOWN_FISH_FARM", "CREATE_SCAFFOLD",
            "TOWN_NEEDS_POS", "TOWN_DESIRE_BOOST", "CREATE_NEW_TOWN_FIELD", "CREATE_SPELL_DISPENSER",
            "CREATE_TOWN_TEMPORARY_POTS", "SET_TOWN_BALANCE_BELIEF_SCALE"};
        // CREATE_TOWN records its town number for later statements, checks that its third argument
        // is a player or NEUTRAL and that its fifth is an exact tribe name, and skips the
        // remaining checks.
        if (command == "CREATE_TOWN") {
            towns_.insert(arguments[0].bytes.toLongLong());
            player(2, true);
            if (!tribes.contains(QString::fromLatin1(arguments[4].bytes)))
                misbehaves();
            return;
        }
        // A town must have been made by an earlier CREATE_TOWN in the same reading. A later one
        // does not count, because towns_ only grows as statements run in order.
        if (withTown.contains(command) && !towns_.contains(arguments[0].bytes.toLongLong()))
            misbehaves();
        if (command == "CREATE_CITADEL")
            player(2, false);
        else if (command == "SET_TOWN_BELIEF" || command == "SET_TOWN_BELIEF_CAP")
            player(1, false);
        else if (command == "CREATE_CREATURE_FROM_FILE" || command == "SET_COMPUTER_PLAYER_CREATURE_LIKE"
                 || command == "TOGGLE_COMPUTER_PLAYER")
            player(0, false);
        if (command == "CREATE_ABODE" || command == "CREATE_PLANNED_ABODE" || command == "CREATE_TOWN_CENTRE"
            || command == "CREATE_SPELL_DISPENSER" || command == "CREATE_VILLAGER" || command == "CREATE_VILLAGER_POS"
            || command == "CREATE_TOWN_VILLAGER")
            tribeType(2);
    }

    const QByteArray& script_;
    std::vector<Token> tokens_;
    QSet<qint64> towns_;
    ReferenceReading result_;
};

} // namespace

// The script is read as a whole, so the first refusal hides everything after it.
ReferenceReading readAsTheGame(const QByteArray& script)
{
    return Reader(script).run();
}

// Each line is read after the lines before it that were not refused, so one refused line does not
// stop later lines from being read.
ReferenceReading readEachLine(const QByteArray& script)
{
    // Towns made on earlier lines count: the lines before are read as a whole first,
    // each line that fails is left out of that.
    ReferenceReading all;
    QByteArray before;
    int number = 0;
    for (const QByteArray& line : script.split('\n')) {
        ++number;
        const ReferenceReading alone = readAsTheGame(before + line);
        const int last = int(before.count('\n')) + 1;
        if (alone.refused.contains(last))
            all.refused.insert(number);
        else
            before += line + '\n';
        // Misbehaving is recorded whether or not the line was refused.
        if (alone.misbehaving.contains(last))
            all.misbehaving.insert(number);
    }
    return all;
}
