#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

// A line of the script as the game reads it: a name, "(", arguments separated by commas,
// ")". An argument is a number (an optional minus, digits, optionally a point and
// digits), a quoted text or a bare word; blanks and tabs may stand around each part. A
// quoted text runs to the next double quote: there is no escape.

struct StatementArgument {
    enum class Kind { Number, Text, Word };
    Kind kind;
    qsizetype start;  // where its token begins in the line, the quote of a text included
    qsizetype length; // the token's length
};

struct ParsedStatement {
    QString name;
    std::vector<StatementArgument> arguments;

    // The token of an argument, quotes included; its text without them.
    QStringView token(QStringView line, std::size_t argument) const;
    QStringView text(QStringView line, std::size_t argument) const;
};

struct StatementParse {
    std::optional<ParsedStatement> statement;
    QString problem; // why the game cannot read the line, in German
};

StatementParse parseStatement(QStringView line);
