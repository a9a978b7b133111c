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

// How much a kind of file may hold, and why a larger one is refused.
struct FileLimit {
    qint64 bytes;
    std::function<QString(qint64 size)> tooLarge;
};

// Refused without reading it: a folder, a device, pipe or socket, a file that does not
// exist (any more) or may not be read, and one larger than `limit`. The file is read in
// pieces and never beyond its limit, whatever size it reports.
FileContent readWholeFile(const QString& path, const FileLimit& limit);
