/*
 * Reads one script line into a statement name and argument tokens. A small scanner walks the line
 * once with a position, and each step either takes characters or leaves the position unchanged. A
 * failure gives no statement but a German reason. Tokens are stored as offsets into the line, so
 * token() and text() must be given back the same line.
 */
#include "script/ScriptStatement.h"

#include <QCoreApplication>

namespace {
// The texts of this file in the language of the run.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ScriptStatement)
};

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Digits, ASCII letters, "_" and ".", "-", "+" make up bare words and numbers; a statement name
// takes only the first four of these groups.
bool isWordCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_'
        || u == u'.' || u == u'-' || u == u'+';
}

bool isNumber(QStringView token)
{
    // One optional minus, then at least one ASCII digit; the 0x80 bound keeps QChar::isDigit from
    // accepting digits of other scripts. "-12.5" passes, while "12.", "+3" and "-" fail.
    qsizetype i = token.startsWith(u'-') ? 1 : 0;
    const qsizetype digitsFrom = i;
    while (i < token.size() && token[i].isDigit() && token[i].unicode() < 0x80)
        ++i;
    if (i == digitsFrom)
        return false;
    if (i < token.size() && token[i] == u'.') {
        const qsizetype decimalsFrom = ++i;
        while (i < token.size() && token[i].isDigit() && token[i].unicode() < 0x80)
            ++i;
        if (i == decimalsFrom)
            return false;
    }
    return i == token.size();
}

class Parser {
public:
    explicit Parser(QStringView line) : line_(line) {}

    StatementParse parse()
    {
        skipBlanks();
        const qsizetype nameFrom = at_;
        // A name stops at ".", "-" or "+", so "SET-X(1)" fails with "(" missing after "SET".
        while (at_ < line_.size() && (isWordCharacter(line_[at_]) && line_[at_] != u'.' && line_[at_] != u'-'
                                      && line_[at_] != u'+'))
            ++at_;
        if (at_ == nameFrom)
            return failed(Texts::tr("sie beginnt nicht mit dem Namen einer Anweisung"));
        ParsedStatement statement;
        statement.name = line_.sliced(nameFrom, at_ - nameFrom).toString();
        skipBlanks();
        if (!take(u'('))
            return failed(Texts::tr("nach „%1“ fehlt „(“").arg(statement.name));
        skipBlanks();
        // An immediate ")" means no arguments; otherwise each argument must be followed by "," or
        // ")", so in "F(1,)" argument() meets ")" and reports an empty argument.
        if (!take(u')')) {
            for (;;) {
                skipBlanks();
                std::optional<StatementArgument> argument = this->argument();
                if (!argument)
                    return failed(problem_);
                statement.arguments.push_back(*argument);
                skipBlanks();
                if (take(u')'))
                    break;
                if (!take(u','))
                    return failed(afterArgument(statement));
            }
        }
        skipBlanks();
        // Only blanks and tabs may follow the closing parenthesis.
        if (at_ != line_.size())
            return failed(Texts::tr("nach „)“ steht noch etwas"));
        return {std::move(statement), {}};
    }

private:
    std::optional<StatementArgument> argument()
    {
        const qsizetype from = at_;
        // A text ends at the very next quote and its token keeps both quotes; in F("ab"c") the
        // text is "ab" and the "c" is left for afterArgument.
        if (take(u'"')) {
            const qsizetype end = line_.indexOf(u'"', at_);
            if (end < 0) {
                problem_ = Texts::tr("ein Text endet nicht mit „\"“");
                return std::nullopt;
            }
            at_ = end + 1;
            return StatementArgument{StatementArgument::Kind::Text, from, at_ - from};
        }
        while (at_ < line_.size() && isWordCharacter(line_[at_]))
            ++at_;
        if (at_ == from) {
            // The three cases tell apart a non-ASCII character, another stray character, and
            // nothing at all before ",", ")" or the end of the line.
            if (at_ < line_.size() && line_[at_].unicode() >= 0x80)
                problem_ = Texts::tr("außerhalb eines Textes steht das Zeichen „%1“, das kein ASCII ist")
                               .arg(line_[at_]);
            else if (at_ < line_.size() && line_[at_] != u',' && line_[at_] != u')')
                problem_ = Texts::tr("außerhalb eines Textes steht das Zeichen „%1“").arg(line_[at_]);
            else
                problem_ = Texts::tr("ein Argument ist leer");
            return std::nullopt;
        }
        const QStringView token = line_.sliced(from, at_ - from);
        // A run of word characters that is no number is a Word, so "1.2.3" and "-x" are accepted
        // as words.
        return StatementArgument{isNumber(token) ? StatementArgument::Kind::Number : StatementArgument::Kind::Word,
                                 from, at_ - from};
    }

    // Why what follows an argument is neither "," nor ")".
    QString afterArgument(const ParsedStatement& statement) const
    {
        const bool text = statement.arguments.back().kind == StatementArgument::Kind::Text;
        // True when a text has just closed and the next character follows with no blank between,
        // as in F("ab"c"), and also when the line ends right after the text.
        if (text && line_[at_ - 1] == u'"' && statement.arguments.back().start + statement.arguments.back().length == at_)
            return Texts::tr("ein Text enthält ein doppeltes Anführungszeichen");
        if (at_ < line_.size() && line_[at_].unicode() >= 0x80)
            return Texts::tr("außerhalb eines Textes steht das Zeichen „%1“, das kein ASCII ist").arg(line_[at_]);
        // A stray character directly after a token is named, as the ";" in "F(1;2)"; after a
        // blank, or when it is a word character or a quote, it counts as a missing separator, so
        // "F(1 2)" reports that argument 1 lacks "," or ")".
        if (at_ < line_.size() && !isBlank(line_[at_ - 1]) && !isWordCharacter(line_[at_]) && line_[at_] != u'"')
            return Texts::tr("außerhalb eines Textes steht das Zeichen „%1“").arg(line_[at_]);
        return Texts::tr("nach Argument %1 fehlt „,“ oder „)“").arg(statement.arguments.size());
    }

    void skipBlanks()
    {
        while (at_ < line_.size() && isBlank(line_[at_]))
            ++at_;
    }
    bool take(char16_t c)
    {
        if (at_ < line_.size() && line_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    StatementParse failed(const QString& why) const { return {std::nullopt, why}; }

    QStringView line_;
    qsizetype at_ = 0;
    QString problem_;
};

} // namespace

// Expects the parsed line and an argument index below arguments.size(); the offsets mean nothing
// for any other line.
QStringView ParsedStatement::token(QStringView line, std::size_t argument) const
{
    return line.sliced(arguments[argument].start, arguments[argument].length);
}

QStringView ParsedStatement::text(QStringView line, std::size_t argument) const
{
    const QStringView whole = token(line, argument);
    // A Text token holds both quotes, so "\"ab\"" gives "ab" and a pair of bare quotes gives an
    // empty view.
    return arguments[argument].kind == StatementArgument::Kind::Text ? whole.sliced(1, whole.size() - 2) : whole;
}

StatementParse parseStatement(QStringView line)
{
    return Parser(line).parse();
}
