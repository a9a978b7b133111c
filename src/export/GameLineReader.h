#pragma once

#include <QByteArrayView>
#include <QString>
#include <span>
#include <string_view>
#include <vector>

// One line of a script (Windows-1252 bytes without its line end) as the game's
// script reader takes it: its tokens, and the statements they make. A statement
// whose command the reader does not know, or whose arguments do not fit the
// command, is read here all the same; argumentMismatch() tells what the game
// refuses about it.

struct GameArgument {
    char type; // 'N' whole number, 'F' decimal, 'S' text or bare word, 'V'
        // position
    bool quoted; // a quoted text; `token` is then what stands between the quotes
    QByteArrayView token;
};

struct GameStatement {
    QByteArrayView name;
    std::span<const GameArgument> arguments; // in GameLine::arguments
};

struct GameLine {
    std::vector<GameStatement> statements;
    std::vector<GameArgument> arguments; // of all statements, one after another
    // The first thing the reader refuses in the tokens or the shape of a
    // statement, as a German phrase; empty when there is none.
    QString refusal;
    qsizetype refusalAt = -1; // where in the line the refused token begins
    // A statement right after another's ")" on the line: the reader drops its
    // name.
    QByteArrayView droppedStatement;
    // A control character inside a quoted text: read, but likely not as meant.
    char controlInText = 0;
};

// Reads `line` into `read`, whose buffers are kept from line to line: a script has tens
// of thousands.
void readGameLine(QByteArrayView line, GameLine& read);

// Bytes of the script as text, for a message.
QString gameText(QByteArrayView bytes);

// What the game refuses about the arguments of a statement: the command's name,
// their count, or the first argument of the wrong type; empty when it takes
// them. `wanted` is set to the command's argument types when it knows the name.
struct ArgumentMismatch {
    enum class Kind { None, UnknownName, Count, Type } kind = Kind::None;
    std::string_view wanted;
    int argument = -1; // for Type
};
ArgumentMismatch argumentMismatch(const GameStatement& statement);

// Whether `text` reads completely as one number of the game's reader ("-.5",
// "100.", "7"); `decimal` tells whether it has a point. A whole number beyond
// 2147483647 is no number the reader takes.
bool isGameNumber(QByteArrayView text, bool* decimal = nullptr);
