/*
 * Maps a landscape name to its file by taking the path out of the script line that loads it. It
 * then walks that path down from the game folder one part at a time, matching each part exactly
 * first and otherwise ignoring letter case.
 */
#include "landscape/LandscapeFiles.h"

#include "script/ScriptLayout.h"

#include <QDir>

QStringList landscapeFileParts(QStringView landscape)
{
    for (const Landscape& known : kLandscapes) {
        if (landscape.compare(known.name, Qt::CaseInsensitive) != 0)
            continue;
        // LOAD_LANDSCAPE (".\DATA\...\MPM_4P_1.lnd"): the path between ".\ and the closing quote.
        const qsizetype start = known.line.indexOf(u".\\") + 2;
        const qsizetype end = known.line.lastIndexOf(u'"');
        return known.line.mid(start, end - start).toString().split(QLatin1Char('\\'));
    }
    return {};
}

QString findLandscapeFile(const QString& gameFolder, QStringView landscape)
{
    const QStringList parts = landscapeFileParts(landscape);
    if (parts.isEmpty() || gameFolder.isEmpty())
        return {};
    QString path = gameFolder;
    for (const QString& part : parts) {
        const QDir folder(path);
        // The folder is listed only when the exact name is missing. The first entry equal to the
        // part ignoring case is taken, so with two such entries the listing order decides.
        if (folder.exists(part)) {
            path = folder.filePath(part);
            continue;
        }
        const QStringList names = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        const auto match = std::find_if(names.begin(), names.end(),
                                        [&](const QString& name) { return name.compare(part, Qt::CaseInsensitive) == 0; });
        if (match == names.end())
            return {};
        path = folder.filePath(*match);
    }
    return path;
}
