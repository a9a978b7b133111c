#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// The whole of a file the user chose, or why it cannot be had, in German.
struct FileContent {
    std::optional<QByteArray> bytes;
    QString problem;
};

// Refused without reading it: a folder, a file that does not exist (any more) or may not
// be read, and one whose size `sizeProblem` gives a reason against.
FileContent readWholeFile(const QString& path, const std::function<QString(qint64 size)>& sizeProblem);
