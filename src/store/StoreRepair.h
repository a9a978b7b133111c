#pragma once

#include <QString>
#include <vector>

// Checks and salvage of a store file, on connections of their own.

// Empty when SQLite's quick check finds the file sound, else its first finding. With
// `indexesToo` every index is matched against its table as well: a log that another
// state of the file left behind may bring pages that are sound each, but disagree.
QString quickCheck(const QString& path, bool indexesToo = false);

// What could still be read from a damaged store file.
struct Salvage {
    struct Entry {
        QString section;
        QString key;
        QString value;
    };
    // A section's entries lie together, in the order their keys were first written.
    std::vector<Entry> entries;
    // How many entries the file held, as far as it says; -1 when it cannot say.
    qint64 held = -1;
};
Salvage salvage(const QString& path);
