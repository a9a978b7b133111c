#pragma once

#include "store/StoreBatch.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class ObjectTable;
class MapEntries;

// "Erstellen": writes the map's script to "<map name>.txt" in `folder` (a map name with
// folder separators names a file below it). The statements are copied as the editors
// stored them, pass by pass; the store and the table are only read.
// The file is replaced only by a complete script: on failure an earlier file of that
// name stays as it was and the result says in German what failed.
// The bytes "Erstellen" would write now, or the first problem that keeps it from writing.
struct ComposedScript {
    QByteArray bytes;
    QString problem;
};
// `keptLines` are written unchanged after the program's own lines.
ComposedScript composeScript(const MapEntries& entries, const ObjectTable& objects,
                             const QStringList& keptLines = {});

WriteResult writeScript(const MapEntries& entries, const ObjectTable& objects, const QString& folder,
                        const QStringList& keptLines = {});

// The file writeScript() writes: "<map name>.txt" in `folder`.
QString scriptPath(const MapEntries& entries, const QString& folder);
