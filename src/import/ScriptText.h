#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <deque>
#include <vector>

// The lines of a script file. The program writes Windows-1252 with CR LF; a script from
// elsewhere may end its lines with LF or a lone CR, or its last line with nothing, and a
// file with a UTF-8 byte-order mark is read as UTF-8.
struct ScriptText {
    // The text in pieces of whole lines, so that a reader can let go of what it has read.
    std::vector<QString> pieces;
    std::vector<std::size_t> piecesEnd; // the lines of piece N are those before piecesEnd[N]
    // Into `pieces`, without their line ends; line N is lines[N - 1]. A reader takes them
    // from the front, so they go as they are read.
    std::deque<QStringView> lines;
    QString problem;                // why the bytes are no script, in German; empty when they are
};

// The largest map's script is about 5 MB, so a file of more than 64 MB is none.
constexpr qint64 kMaxScriptBytes = 64 * 1024 * 1024;

// Why a file of `size` bytes is no script, in German. Empty when it may be one.
QString scriptSizeProblem(qint64 size);

ScriptText scriptText(const QByteArray& bytes);
