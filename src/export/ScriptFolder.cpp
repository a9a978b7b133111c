/*
 * Finds the folder a script is written to: a chosen folder read from the map section, else the map
 * file's folder, else the working folder.
 */
#include "export/ScriptFolder.h"

#include "document/MapContent.h"
#include "document/MapEntries.h"

#include <QDir>
#include <QFileInfo>

QString defaultScriptFolder(const QString& mapFile, const QString& workingFolder)
{
    return mapFile.isEmpty() ? workingFolder : QFileInfo(mapFile).absolutePath();
}

QString scriptFolder(const MapEntries& entries, const QString& mapFile, const QString& workingFolder)
{
    const QString base = defaultScriptFolder(mapFile, workingFolder);
    const QString chosen = entries.read(kMapSection, kScriptFolderKey);
    // A relative choice is resolved against the base and cleaned, so "../out" beside "/maps/a.map"
    // gives "/out".
    return chosen.isEmpty() ? base : QDir::cleanPath(QDir(base).absoluteFilePath(chosen));
}
