#pragma once

#include <QString>
#include <QStringView>

// The map name names the script, "<name>.txt", in the folder scripts are written to or a
// folder below it, and nowhere else.

// Why a name names no script there, in German; empty when it does. An empty or blank
// name would write a hidden ".txt", as would one made only of dots ("..txt"), a name ending
// in "/" names a folder, and one that is absolute or steps up with ".." would write outside
// the folder.
QString mapNameRefusal(QStringView name);

// The same for the names that would write outside the folder only: a map file or script
// that brings such a name is refused; an empty name there is a map not named yet.
QString mapNameEscape(QStringView name);

// Windows keeps these names (CON, NUL, COM1, …) for its devices, also with an extension:
// the game, which runs there, cannot open such a script.
bool isReservedOnWindows(QStringView name);

// What the map check says of a name Windows keeps for a device.
QString reservedNameWarning(QStringView name);
