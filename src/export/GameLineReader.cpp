/*
 * Reads one script line the way the game's reader does. tokens splits the line into words,
 * numbers, quoted texts and the operators = , ( ), stopping at a comment or at the first byte it
 * refuses. readGameLine then groups NAME( arg, … ) runs into statements, each holding a span into
 * GameLine::arguments. Every argument carries a type letter, N, F, S or V, that argumentMismatch
 * compares with the signatures from commandArguments. Names and arguments are views into the
 * caller's line, so that line must outlive the GameLine that was filled.
 */
#include "export/GameLineReader.h"

#include "export/GameCommands.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <algorithm>
#include <cstring>

namespace {

// The texts of this file in the language of the run.
struct Texts {
    // The translation context of this file's reasons is GameLineReader.
    Q_DECLARE_TR_FUNCTIONS(GameLineReader)
};

// Only ASCII letters and '_' count, so bytes of 0x80 and above are never part of a word.
bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}


// The run of digits and points of a number from `at`, after its optional minus.
qsizetype numberEnd(QByteArrayView line, qsizetype at)
{
    // Points are taken anywhere in the run: "-12.5)" from 0 ends at 5, and "1.2.3" is a single run
    // left to numberRefusal.
    if (at < line.size() && line[at] == '-')
        ++at;
    while (at < line.size() && (isDigit(line[at]) || line[at] == '.'))
        ++at;
    return at;
}

// Why the number token `token` cannot be read; empty when it can.
QString numberRefusal(QByteArrayView token, bool* decimal)
{
    // Strips one leading minus; a bare "-" or "." is refused before `decimal` is written, so a
    // caller's flag is only set for tokens that get past those two tests.
    const QByteArrayView digits = token.startsWith('-') ? token.sliced(1) : token;
    if (digits.isEmpty())
        return Texts::tr("ein „-“ ohne Zahl dahinter");
    if (digits.size() == 1 && digits[0] == '.')
        return Texts::tr("ein Punkt ohne Ziffern („%1“)").arg(gameText(token));
    const bool point = std::find(digits.begin(), digits.end(), '.') != digits.end();
    if (decimal)
        *decimal = point;
    // Only whole numbers are range-checked; a decimal of any length passes.
    if (!point) {
        qint64 value = 0;
        for (char c : digits) {
            // The test after each digit keeps `value` at most 21474836479, far inside qint64; the
            // minus is already stripped, so "-2147483648" is refused too.
            value = value * 10 + (c - '0');
            if (value > 2147483647)
                return Texts::tr("die ganze Zahl %1, größer als 2147483647, die das Spiel nicht lesen kann")
                    .arg(gameText(token));
        }
    }
    return {};
}

// Exactly one comma, at `comma`, with a number on each side (blanks before it allowed).
bool isPosition(QByteArrayView text, qsizetype comma)
{
    // Each side may start with blanks or tabs but not end with them: "12, 34" is a position, while
    // "12 ,34" is not, because "12 " has a byte after the number.
    const auto side = [](QByteArrayView part) {
        qsizetype at = 0;
        while (at < part.size() && (part[at] == ' ' || part[at] == '\t'))
            ++at;
        return isGameNumber(part.sliced(at));
    };
    return side(text.first(comma)) && side(text.sliced(comma + 1));
}

// Words and operators keep the default type 'S'; numbers become N or F and texts V or S. `end` is
// the offset just past the token, past the closing quote for a text.
struct Token {
    enum class Kind { Word, Number, Text, Operator } kind;
    QByteArrayView bytes; // a text's without its quotes
    qsizetype end; // where the token ends in the line
    char type = 'S';
};

// Splits the line into tokens; stops at the first byte the reader refuses. The buffer is
// kept from line to line: a script has tens of thousands.
const std::vector<Token>& tokens(QByteArrayView line, GameLine& read)
{
    // The returned reference stays valid only until the next call on the same thread.
    thread_local std::vector<Token> found;
    found.clear();
    qsizetype at = 0;
    while (at < line.size()) {
        const char c = line[at];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++at;
        } else if (c == '*' || (c == '/' && at + 1 < line.size() && line[at + 1] == '/')) {
            break;
        } else if (isLetter(c)) {
            qsizetype end = at + 1;
            while (end < line.size() && (isLetter(line[end]) || isDigit(line[end])))
                ++end;
            const QByteArrayView word = line.sliced(at, end - at);
            // Any word whose first three letters are "rem" in any case ends the line, so text
            // after it is never read.
            if (word.size() >= 3 && (word[0] | 0x20) == 'r' && (word[1] | 0x20) == 'e' && (word[2] | 0x20) == 'm')
                break;
            found.push_back({Token::Kind::Word, word, end});
            at = end;
        } else if (c == '-' || isDigit(c)) {
            const qsizetype end = numberEnd(line, at);
            const QByteArrayView number = line.sliced(at, end - at);
            bool decimal = false;
            // The refusal is written into `read` directly, and its offset is the number's first
            // byte.
            read.refusal = numberRefusal(number, &decimal);
            if (!read.refusal.isEmpty()) {
                read.refusalAt = at;
                break;
            }
            found.push_back({Token::Kind::Number, number, end, decimal ? 'F' : 'N'});
            at = end;
        } else if (c == '"') {
            const char* begin = line.data() + at + 1;
            // There is no escape for a quote: the first quote after the opening one ends the text.
            const char* quote = static_cast<const char*>(std::memchr(begin, '"', std::size_t(line.size() - at - 1)));
            if (!quote) {
                read.refusal = Texts::tr("ein Text ohne schließendes Anführungszeichen");
                read.refusalAt = at;
                break;
            }
            const QByteArrayView text(begin, quote);
            // Counted without a branch per byte: texts are most of a script.
            int commas = 0;
            bool control = false;
            for (char inside : text) {
                commas += inside == ',';
                control |= uchar(inside) < 0x20;
            }
            // Only the first control byte of the first text that has one is kept, because a
            // nonzero value stops later updates.
            if (control && !read.controlInText)
                read.controlInText = *std::find_if(text.begin(), text.end(), [](char c) { return uchar(c) < 0x20; });
            // One comma with a number on each side makes the text a position: "10,20" becomes V,
            // while "a,b" and "1,2,3" stay S.
            const bool position
                = commas == 1 && isPosition(text, std::find(text.begin(), text.end(), ',') - text.begin());
            found.push_back({Token::Kind::Text, text, quote - line.data() + 1, position ? 'V' : 'S'});
            at = quote - line.data() + 1;
        } else if (c == '=' || c == ',' || c == '(' || c == ')') {
            found.push_back({Token::Kind::Operator, line.sliced(at, 1), at + 1});
            ++at;
        } else {
            // The reason is chosen by the byte's class: a single '/', a leading point, a byte of
            // 0x7F or above, a control byte, or any other ASCII sign.
            if (c == '/')
                read.refusal = Texts::tr("ein einzelnes „/“");
            else if (c == '.')
                read.refusal = Texts::tr("eine Zahl, die mit einem Punkt beginnt (bitte eine 0 davor schreiben)");
            else if (uchar(c) >= 0x7F)
                read.refusal = Texts::tr("das Zeichen „%1“ außerhalb eines Textes").arg(gameText(line.sliced(at, 1)));
            else if (uchar(c) < 0x20)
                read.refusal = Texts::tr("ein Steuerzeichen außerhalb eines Textes");
            else
                read.refusal = Texts::tr("das Zeichen „%1“, das das Spiel dort nicht kennt").arg(QLatin1Char(c));
            read.refusalAt = at;
            break;
        }
    }
    return found;
}

bool isOperator(const Token& token, char c)
{
    return token.kind == Token::Kind::Operator && token.bytes[0] == c;
}

} // namespace

// Every output field is reset first, so one GameLine can be reused for each line of a script.
void readGameLine(QByteArrayView line, GameLine& read)
{
    read.statements.clear();
    read.arguments.clear();
    read.refusal.clear();
    read.refusalAt = -1;
    read.droppedStatement = {};
    read.controlInText = 0;
    const std::vector<Token>& found = tokens(line, read);
    const std::size_t count = found.size();
    // No more arguments than tokens: the statements' spans stay valid.
    read.arguments.reserve(count);
    std::size_t i = 0;
    // Tokens that begin no statement are passed over, as the reader does.
    while (i < count && read.refusal.isEmpty()) {
        // A statement begins only at a word followed directly by "(".
        if (found[i].kind != Token::Kind::Word || i + 1 >= count || !isOperator(found[i + 1], '(')) {
            ++i;
            continue;
        }
        const QByteArrayView name = found[i].bytes;
        const std::size_t first = read.arguments.size();
        // Steps past the name and "(" to the first argument or ")".
        i += 2;
        // "NAME()" gives a statement with an empty argument list.
        if (i < count && isOperator(found[i], ')')) {
            ++i;
        } else {
            // Each argument must be a non-operator token followed by "," or ")"; an operator in
            // its place is refused with its offset.
            while (read.refusal.isEmpty()) {
                if (i >= count) {
                    // This reason has no offset: refusalAt stays at the -1 set above.
                    read.refusal = Texts::tr("die Zeile endet vor „)“");
                    break;
                }
                const Token& argument = found[i];
                if (argument.kind == Token::Kind::Operator) {
                    read.refusalAt = argument.bytes.data() - line.data();
                    read.refusal = isOperator(argument, ',') || isOperator(argument, ')')
                        ? Texts::tr("ein leeres Argument")
                        : Texts::tr("„%1“ an der Stelle eines Arguments").arg(gameText(argument.bytes));
                    break;
                }
                // The argument keeps its type letter, whether it was a quoted text, and its bytes
                // without quotes.
                read.arguments.push_back({argument.type, argument.kind == Token::Kind::Text, argument.bytes});
                ++i;
                if (i < count && isOperator(found[i], ',')) {
                    ++i;
                } else if (i < count && isOperator(found[i], ')')) {
                    ++i;
                    break;
                } else if (i >= count) {
                    read.refusal = Texts::tr("die Zeile endet vor „)“");
                } else if (argument.kind == Token::Kind::Text && found[i].kind != Token::Kind::Text
                           && found[i].end - found[i].bytes.size() == argument.end) {
                    read.refusalAt = argument.bytes.data() - line.data();
                    // A quote inside a text ends it early: what follows sticks to it.
                    read.refusal = Texts::tr("ein Text enthält ein doppeltes Anführungszeichen");
                } else {
                    read.refusalAt = argument.bytes.data() - line.data();
                    read.refusal = Texts::tr("nach dem Argument „%1“ steht „%2“ statt „,“ oder „)“")
                                       .arg(gameText(argument.bytes), gameText(found[i].bytes));
                }
            }
        }
        if (!read.refusal.isEmpty())
            break;
        // The span reaches from this statement's first argument to the end of the vector; the
        // earlier reserve keeps it from being moved by later push_backs.
        read.statements.push_back({name, std::span(read.arguments).subspan(first)});
        // The token right after ")" is dropped: a second statement loses its name.
        if (i < count) {
            // Only the first such lost name is kept.
            if (found[i].kind == Token::Kind::Word && i + 1 < count && isOperator(found[i + 1], '(')
                && read.droppedStatement.isEmpty())
                read.droppedStatement = found[i].bytes;
            ++i;
        }
    }
}

// Checks, in order, that the name is known, that the argument count matches, and that each type
// letter matches, stopping at the first mismatch. For SET_TOWN_BELIEF, whose letters are "NSF",
// the arguments (1, PLAYER_ONE, 3) fail as Type at argument 2, since a bare word counts as S but 3
// is N, not F.
ArgumentMismatch argumentMismatch(const GameStatement& statement)
{
    ArgumentMismatch mismatch;
    const std::optional<std::string_view> wanted = commandArguments(statement.name);
    if (!wanted) {
        mismatch.kind = ArgumentMismatch::Kind::UnknownName;
        return mismatch;
    }
    mismatch.wanted = *wanted;
    if (statement.arguments.size() != wanted->size()) {
        mismatch.kind = ArgumentMismatch::Kind::Count;
        return mismatch;
    }
    for (std::size_t i = 0; i < wanted->size(); ++i) {
        if (statement.arguments[i].type != (*wanted)[i]) {
            mismatch.kind = ArgumentMismatch::Kind::Type;
            mismatch.argument = int(i);
            return mismatch;
        }
    }
    return mismatch;
}

bool isGameNumber(QByteArrayView text, bool* decimal)
{
    // The whole text must be one number from its first byte: "12 " and "+1" are not.
    if (text.isEmpty() || !(text[0] == '-' || isDigit(text[0])) || numberEnd(text, 0) != text.size())
        return false;
    return numberRefusal(text, decimal).isEmpty();
}

// Pure ASCII is returned through Latin-1 at once; only a text with a byte of 0x80 or above is
// decoded as windows-1252.
QString gameText(QByteArrayView bytes)
{
    // Making a decoder looks the encoding up by name: only for the bytes that need it.
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; }))
        return QString::fromLatin1(bytes);
    return QStringDecoder("windows-1252")(bytes);
}
