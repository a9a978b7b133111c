#pragma once

#include <QString>

class MapEntries;

// The map options' entry of the folder chosen for the script; empty or missing for the
// folder "Erstellen" finds by itself.
inline const QString kScriptFolderKey = QStringLiteral("folder");

// Where "Erstellen" writes the script: the folder chosen in the map options (a relative
// one taken from beside the map file), else the map file's own folder, else
// `workingFolder` for a map that was never saved.
QString scriptFolder(const MapEntries& entries, const QString& mapFile, const QString& workingFolder);
// The same without a chosen folder: what the map options show as the default.
QString defaultScriptFolder(const QString& mapFile, const QString& workingFolder);
