#pragma once

#include "document/KeptLines.h"
#include "export/StatementLines.h"
#include "script/ScriptLines.h"
#include "store/StoreBatch.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class MapEntries;
class ObjectsByType;
class SharedState;

// The script of a map: a fixed header, the statements the editors stored, block by block
// in the order of the object table, the computer-player lines, a fixed trailer, and the
// lines kept from an imported script. A deleted object gives no lines; a moved one's
// statements name its current position.

// Where a line kept from an imported script comes from: this section, and as key "Zeile N"
// for the Nth kept line.
inline constexpr QStringView kKeptLinesSection = u"Skript";

// The bytes "Erstellen" would write now, or the first problem that keeps it from writing.
struct ComposedScript {
    QByteArray bytes;
    QString problem;
    // For each line, the record it belongs to; 0 for the map's own lines.
    std::vector<int> lineObjects;
    // With `collectProblems`: every stored text that cannot stand in the script; its line
    // is left out and the others are written.
    std::vector<ScriptLines::Problem> problems;
};
ComposedScript composeScript(const MapEntries& entries, const SharedState& state, const KeptLines& keptLines = {},
                             bool collectProblems = false);
// The same from the objects found already. `visit`, when given, is called with each
// object's record whenever one of its statements has been composed, while its entries
// are still in the cache: the map check looks at them then. `statementLines`, when
// given, learns where every object's statements stand.
ComposedScript composeScript(const ObjectsByType& objects, const MapEntries& entries, const SharedState& state,
                             const KeptLines& keptLines, bool collectProblems,
                             const std::function<void(int)>& visit = {}, StatementLines* statementLines = nullptr);

// The lines of the script before the objects' statements, for these map texts: the head,
// the map name and the start message, as the map check reads them.
ComposedScript composeMapLines(const QString& landscape, const QString& name, const QString& message);

// The line (from 1) the statement under `key` of the object at `index` starts at once it
// is stored, as the map check numbers the lines; 0 for a key the script does not take.
// For a village centre, the key of its town statement names the first line of its section.
int statementLine(const MapEntries& entries, const SharedState& state, int index, QStringView key);

// "Erstellen": writes the map's script to "<map name>.txt" in `folder` (a map name with
// folder separators names a file below it). The store and the table are only read.
// The file is replaced only by a complete script: on failure an earlier file of that
// name stays as it was and the result says in German what failed.
WriteResult writeScript(const MapEntries& entries, const SharedState& state, const QString& folder,
                        const KeptLines& keptLines = {});

// Whether the script loads a landscape for this choice ("FourGods", "fourgods", …).
bool loadsLandscape(QStringView chosen);

// The file writeScript() writes: "<map name>.txt" in `folder`.
QString scriptPath(const MapEntries& entries, const QString& folder);
