/*
 * Checks one script line the way the game reads it, then the values the game acts on. readLine
 * parses the line with readGameLine and reports refusals, stray control characters and a dropped
 * second statement. It then passes each statement to arguments() and, when its name, count and
 * types hold, to values(). values() looks up the command's roles in a static table, kept for runs
 * of the same command, and checks towns, players and tribe types. Every finding goes through the
 * virtual report(), with offsets measured against the line held in line_; hasTown, townMade and
 * statementTaken let a subclass follow the towns the script has made so far.
 */
#include "export/ScriptLineRule.h"

#include "export/BoxChecks.h"
#include "export/CommandTable.h"
#include "export/GameCommands.h"
#include "script/TextRules.h"

#include <QCoreApplication>
#include <QStringBuilder>
#include <charconv>

namespace {

// The texts of this file in the language of the run.
struct Texts {
    // Gives Texts::tr the ScriptLineRule context, so these sentences are translated under that
    // name.
    Q_DECLARE_TR_FUNCTIONS(ScriptLineRule)
};

using Severity = MapProblem::Severity;

// Reads the leading decimal digits of a token with from_chars; when no number can be read, or it
// overflows qint64, the value stays 0, so "abc" gives 0.
qint64 wholeNumber(QByteArrayView token)
{
    qint64 value = 0;
    std::from_chars(token.data(), token.data() + token.size(), value);
    return value;
}

// In both belief commands the belief number is the third argument (index 2); no other command or
// position counts as a belief.
bool isBelief(QByteArrayView name, int argument)
{
    return argument == 2 && (name == "SET_TOWN_BELIEF" || name == "SET_TOWN_BELIEF_CAP");
}

// Names a type letter of the game's reader in a sentence; any letter besides N, F and V, S
// included, is called a text.
QString typeName(char type)
{
    switch (type) {
    case 'N':
        return Texts::tr("eine ganze Zahl");
    case 'F':
        return Texts::tr("eine Dezimalzahl");
    case 'V':
        return Texts::tr("eine Position");
    default:
        return Texts::tr("ein Text");
    }
}

} // namespace

// The table is built once, on the first call. A command may hold several roles: SET_TOWN_BELIEF
// has its town in argument 0 and its player in argument 1. A name that is not in the table gets
// the defaults, which check nothing.
ScriptLineRule::CommandRoles ScriptLineRule::rolesOf(QByteArrayView name)
{
    static const CommandTable<CommandRoles> roles = [] {
        CommandTable<CommandRoles> made(64);
        for (const char* command :
             {"SET_A_TOWNS_INFLUENCE_MULTIPLIER", "SET_TOWN_BELIEF", "SET_TOWN_BELIEF_CAP", "SET_TOWN_UNINHABITABLE",
              "SET_TOWN_CONGREGATION_POS", "CREATE_ABODE", "CREATE_PLANNED_ABODE", "CREATE_TOWN_CENTRE",
              "CREATE_TOWN_SPELL", "CREATE_NEW_TOWN_SPELL", "CREATE_TOWN_CENTRE_SPELL_ICON",
              "CREATE_PLANNED_SPELL_ICON", "CREATE_TOWN_VILLAGER", "CREATE_SPECIAL_TOWN_VILLAGER",
              "CREATE_PLANNED_CITADEL", "CREATE_TOWN_FIELD", "CREATE_TOWN_FISH_FARM", "CREATE_SCAFFOLD",
              "TOWN_NEEDS_POS", "TOWN_DESIRE_BOOST", "CREATE_NEW_TOWN_FIELD", "CREATE_SPELL_DISPENSER",
              "CREATE_TOWN_TEMPORARY_POTS", "SET_TOWN_BALANCE_BELIEF_SCALE"})
            made[command].town = true;
        // The player values are argument indexes: CREATE_TOWN and CREATE_CITADEL name the player
        // in their third argument.
        for (const char* command : {"CREATE_TOWN", "CREATE_CITADEL"})
            made[command].player = 2;
        for (const char* command : {"SET_TOWN_BELIEF", "SET_TOWN_BELIEF_CAP"})
            made[command].player = 1;
        for (const char* command :
             {"CREATE_CREATURE_FROM_FILE", "SET_COMPUTER_PLAYER_CREATURE_LIKE", "TOGGLE_COMPUTER_PLAYER"})
            made[command].player = 0;
        // In each of these commands the tribe-qualified type stands in the third argument.
        for (const char* command : {"CREATE_ABODE", "CREATE_PLANNED_ABODE", "CREATE_TOWN_CENTRE",
                                    "CREATE_SPELL_DISPENSER", "CREATE_VILLAGER", "CREATE_VILLAGER_POS",
                                    "CREATE_TOWN_VILLAGER"})
            made[command].tribeType = 2;
        return made;
    }();
    const CommandRoles* found = roles.find(name);
    return found ? *found : CommandRoles();
}

QString scriptLineName(int number, int index, bool kept, QByteArrayView text)
{
    const QString shown = QString::number(number);
    if (kept)
        return Texts::tr("Die übernommene Zeile %1 des Skripts").arg(shown);
    if (!index && text.startsWith("START_GAME_MESSAGE("))
        return Texts::tr("Der Kartenname (Zeile %1 des Skripts)").arg(shown);
    if (!index && text.startsWith("ADD_GAME_MESSAGE_LINE("))
        return Texts::tr("Die Startnachricht (Zeile %1 des Skripts)").arg(shown);
    return Texts::tr("Zeile %1 des Skripts").arg(shown);
}

void ScriptLineRule::readLine(QByteArrayView text, bool belief)
{
    // line_ has to be set first: offset() measures every token against it, and the decimal-comma
    // hint looks at it.
    line_ = text;
    readGameLine(text, read_);
    const GameLine& read = read_;
    // Nothing more of a refused line is checked, whether it is a belief line or not.
    if (!read.refusal.isEmpty()) {
        if (!belief)
            report(Severity::Error, Texts::tr("%1 kann das Spiel nicht lesen: %2.").arg(where(), read.refusal),
                   read.refusalAt);
        return;
    }
    if (read.controlInText) {
        // The warning points at the first place the control character appears anywhere in the
        // line.
        const qsizetype at = text.indexOf(read.controlInText);
        report(Severity::Warning,
               Texts::tr("%1 enthält in einem Text %2; das Spiel liest die Zeile womöglich nicht so, wie sie "
                         "gemeint ist.")
                   .arg(where(), controlCharacterName(QChar(read.controlInText))),
               at);
    }
    // The dropped statement is reported, yet the statements that were read still go through the
    // checks below.
    if (!read.droppedStatement.isEmpty())
        report(Severity::Error,
               Texts::tr("%1 enthält nach der ersten Anweisung eine zweite („%2“), deren Namen das Spiel "
                         "überliest. Bitte jede Anweisung in eine eigene Zeile schreiben.")
                   .arg(where(), gameText(read.droppedStatement)),
               offset(read.droppedStatement));
    // values() only sees statements that arguments() accepted, or a belief line's whole-number
    // belief that arguments() let pass.
    for (const GameStatement& statement : read.statements) {
        if (arguments(statement, belief))
            values(statement);
    }
}

// Whether the game takes the statement's name and arguments; tells what it refuses.
bool ScriptLineRule::arguments(const GameStatement& statement, bool belief)
{
    const ArgumentMismatch mismatch = argumentMismatch(statement);
    const auto name = [&] { return gameText(statement.name); };
    switch (mismatch.kind) {
    case ArgumentMismatch::Kind::None:
        return true;
    // An unknown name is reported on belief lines too; only count and type faults are held back
    // there.
    case ArgumentMismatch::Kind::UnknownName:
        report(Severity::Error,
               Texts::tr("%1 kann das Spiel nicht lesen: Die Anweisung „%2“ kennt es nicht.").arg(where(), name()),
               offset(statement.name));
        return false;
    case ArgumentMismatch::Kind::Count:
        // Location -1 marks the whole line. The hint about writing a point is added only when
        // hasDecimalComma finds a decimal comma in the line.
        if (!belief)
            report(Severity::Error,
                   Texts::tr("%1 kann das Spiel nicht lesen: „%2“ verlangt %3 Argumente, die Zeile hat %4.%5")
                       .arg(where(), name())
                       .arg(mismatch.wanted.size())
                       .arg(statement.arguments.size())
                       .arg(hasDecimalComma(line_)
                                ? Texts::tr(" Steht dort eine Zahl mit Dezimalkomma? Bitte einen Punkt schreiben.")
                                : QString()),
                   -1);
        return false;
    case ArgumentMismatch::Kind::Type:
        break;
    }
    // Only a type fault gets here; mismatch.argument is the index of the argument whose type
    // differs from the wanted letter.
    const GameArgument& argument = statement.arguments[std::size_t(mismatch.argument)];
    const char wanted = mismatch.wanted[std::size_t(mismatch.argument)];
    // An integer belief where a decimal is wanted is only a warning and returns true, so the
    // statement's values are still checked. For a belief "5" the sentence asks for "5.0".
    if (isBelief(statement.name, mismatch.argument) && argument.type == 'N' && wanted == 'F') {
        if (!belief)
            report(Severity::Warning,
                   Texts::tr("%1: Der Glaube %2 ist eine ganze Zahl, wo das Spiel eine Dezimalzahl erwartet; ein "
                             "strengeres Lesen weist die Zeile ab. Bitte „%2.0“ schreiben.")
                       .arg(where(), gameText(argument.token)),
                   offset(argument.token));
        return true;
    }
    // Every other type fault on a belief line ends the check without a word.
    if (belief)
        return false;
    // A 'V' where text is wanted means the token holds two numbers with a comma, which the reader
    // takes as a position.
    if (argument.type == 'V' && wanted == 'S')
        report(Severity::Error,
               Texts::tr("%1 kann das Spiel nicht lesen: Der Text „%2“ besteht aus zwei Zahlen mit einem Komma "
                         "und wird als Position gelesen; dort muss ein Text stehen.")
                   .arg(where(), gameText(argument.token)),
               offset(argument.token));
    else
        report(Severity::Error,
               Texts::tr("%1 kann das Spiel nicht lesen: Das %2. Argument von „%3“ („%4“) ist %5, dort verlangt "
                         "das Spiel %6.")
                   .arg(where())
                   .arg(mismatch.argument + 1)
                   .arg(name(), gameText(argument.token), typeName(argument.type), typeName(wanted)),
               offset(argument.token));
    // Every type fault except the belief one returns false. The sentence counts arguments from 1,
    // so index 2 reads "Das 3. Argument".
    return false;
}

// The values the game looks at when it carries out a statement it has read.
void ScriptLineRule::values(const GameStatement& statement)
{
    const std::span<const GameArgument> arguments = statement.arguments;
    // Statements of one command follow each other, block by block: its roles are kept.
    if (statement.name != rolesName_) {
        // QByteArrayView compares by content, so a run of the same command over many lines looks
        // the table up only once.
        rolesName_ = statement.name;
        roles_ = rolesOf(statement.name);
    }
    const CommandRoles roles = roles_;
    // statementTaken hears of every accepted statement before its values are checked, whether or
    // not something is reported afterwards.
    statementTaken(statement);
    // CREATE_TOWN hands the number in argument 0 to townMade before anything else, so the subclass
    // can let later statements naming that town pass hasTown. Its tribe stands in argument 4.
    if (statement.name == "CREATE_TOWN") {
        townMade(wholeNumber(arguments[0].token));
        if (!isReaderTribe(arguments[4].token))
            report(Severity::Error,
                   Texts::tr("%1 nennt das Volk „%2“, das das Spiel nicht kennt; die Stadt hat so kein Volk. "
                             "Bitte im Dorfzentrum ein Volk der Liste wählen.")
                       .arg(where(), gameText(arguments[4].token)),
                   offset(arguments[4].token));
    } else if (roles.town && arguments[0].type == 'N' && !hasTown(wholeNumber(arguments[0].token))) {
        // Only a whole-number town argument is checked against hasTown; a town argument of any
        // other type is never called unmade.
        unmadeTown(arguments[0].token, offset(arguments[0].token));
    }
    // roles.player is an argument index, -1 for none; argument 1 of SET_TOWN_BELIEF, for example,
    // goes to player().
    if (roles.player >= 0)
        player(statement, arguments[std::size_t(roles.player)].token);
    if (roles.tribeType >= 0) {
        const QByteArrayView type = arguments[std::size_t(roles.tribeType)].token;
        const qsizetype cut = type.indexOf('_');
        // The type must split at its first underscore into a known tribe and a non-empty rest:
        // "X_Y" is checked as the tribe "X", while "XY" and "X_" fail whatever X is.
        if (cut < 0 || cut + 1 >= type.size() || !isReaderTribe(type.first(cut)))
            report(Severity::Error,
                   Texts::tr("%1 nennt den Typ „%2“, den es im Spiel nicht gibt: Das Volk davor fehlt oder ist "
                             "unbekannt. Bitte das Dorfzentrum mit einem Volk der Liste bestätigen.")
                       .arg(where(), gameText(type)),
                   offset(type));
    }
}

// By default an unmade town is an error with the shared sentence; an override may report it
// differently or not at all.
void ScriptLineRule::unmadeTown(QByteArrayView town, qsizetype at)
{
    report(Severity::Error, unmadeTownSentence(town), at);
}

// Kept apart from unmadeTown so that overrides can use the same sentence.
QString ScriptLineRule::unmadeTownSentence(QByteArrayView town) const
{
    return Texts::tr("%1 nennt die Stadt %2, die das Skript nicht vorher erstellt: Ihr Dorfzentrum "
                     "wurde nie bestätigt. Bitte bestätigen Sie zuerst das Dorfzentrum.")
        .arg(where(), gameText(town));
}

void ScriptLineRule::player(const GameStatement& statement, QByteArrayView name)
{
    // playerOfName gives 0 for a name it does not know. A known name spelled exactly as playerName
    // writes it passes.
    const int player = playerOfName(name);
    if (player && name == playerName(player))
        return;
    // A name playerOfName knows but spelled another way is only a warning, which quotes
    // playerName's spelling. An unknown name is an error, except NEUTRAL as the player of
    // CREATE_TOWN. For CREATE_CREATURE_FROM_FILE the sentence adds a note about creature player 8.
    if (player)
        report(Severity::Warning,
               Texts::tr("%1: Den Spieler „%2“ in Kleinbuchstaben kennt ein strengeres Lesen des Spiels nicht. "
                         "Bitte „%3“ schreiben.")
                   .arg(where(), gameText(name), QLatin1String(playerName(player))),
               offset(name));
    else if (!(statement.name == "CREATE_TOWN" && name == "NEUTRAL"))
        report(Severity::Error,
               Texts::tr("%1 nennt den Spieler „%2“, den das Spiel nicht kennt%3. Gültig sind „PLAYER_ONE“ bis "
                         "„PLAYER_EIGHT“.")
                   .arg(where(), gameText(name),
                        statement.name == "CREATE_CREATURE_FROM_FILE" ? Texts::tr(": Es gibt die Kreatur Spieler 8")
                                                                      : QString()),
               offset(name));
}
