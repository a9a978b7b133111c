#pragma once

#include "document/ImportNotes.h"
#include "document/KeptLines.h"
#include "script/MapProblem.h"

#include <QString>
#include <QStringList>
#include <vector>

class Ground;
class MapDocument;
class MapEntries;
class SharedState;
class StatementLines;

// What the check reads of a map.
struct MapToCheck {
    const SharedState& state;
    const MapEntries& entries;
    const KeptLines& keptLines;
    const ImportNotes& importNotes;
    const Ground* ground = nullptr; // the landscape's, when it is known
    // Learns, when given, where every object's statements stand in the script.
    StatementLines* statementLines = nullptr;
};

// The map check: every line of the script that the game cannot read, every setting the
// script would not carry out as the user set it (errors), what may not be meant
// (warnings), and what importing a script noted. Errors first, then warnings, then the
// rest, each in the order of the object table. Deleted objects give no lines and no
// problems. With the ground of the map's landscape, every object standing in the sea or
// off the land is named as well.
std::vector<MapProblem> checkMap(const MapToCheck& map);
std::vector<MapProblem> checkMap(const MapDocument& document, const Ground* ground = nullptr);

// How many of the problems are errors.
int errorCount(const std::vector<MapProblem>& problems);

// "2 Fehler, 5 Warnungen".
QString problemCountText(const std::vector<MapProblem>& problems);

// A problem on one line: "Fehler: Hütte 3: …", as the command line prints it.
QString problemLine(const MapProblem& problem);
