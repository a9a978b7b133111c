/*
 * Carries out the map's file work for the user. Each action asks the reporter for a path or an
 * answer, then loads or writes through MapFile or the script import, and finally replaces or marks
 * the document. A refused file becomes a message and leaves the document as it was. Every change
 * to the recent list ends in recentTouched, which calls the recentChanged hook. Copies left by an
 * earlier run are offered one at a time, and the first one restored becomes the map.
 */
#include "app/MapFiles.h"

#include "document/MapDocument.h"
#include "document/MapFile.h"
#include "document/RecoveryFile.h"
#include "import/ScriptImport.h"
#include "store/SettingsStore.h"
#include "widgets/Reporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
// The texts of this file in the language of the run.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(MapFiles)
};

// The buttons of the question about unsaved changes, in the language of the run.
QString saveButton()
{
    return Texts::tr("Speichern");
}
QString discardButton()
{
    return Texts::tr("Verwerfen");
}
QString cancelButton()
{
    return Texts::tr("Abbrechen");
}
} // namespace

MapFiles::MapFiles(MapDocument& document, SettingsStore& store, Reporter& reporter)
    : document_(document), store_(store), reporter_(reporter), recent_(store)
{
}

bool MapFiles::mayLeave()
{
    if (!document_.isModified())
        return true;
    // ask returns the text of the button chosen, so the answer is compared with freshly built
    // texts of the same buttons.
    const QString answer = reporter_.ask(
        Texts::tr("Die Karte „%1“ hat ungespeicherte Änderungen. Sollen sie gespeichert werden?")
            .arg(document_.displayName()),
        {saveButton(), discardButton(), cancelButton()}, saveButton(), cancelButton());
    // The save's outcome decides: a refused file choice or a failed write keeps the user on the
    // map.
    if (answer == saveButton())
        return save();
    // Any answer other than "Verwerfen", such as "Abbrechen", keeps the map.
    return answer == discardButton();
}

bool MapFiles::save()
{
    // A map with no file yet, as after "Neu" or an import, goes through the file choice.
    if (document_.filePath().isEmpty())
        return saveAs();
    return saveTo(document_.filePath());
}

bool MapFiles::saveAs()
{
    QString start = document_.filePath();
    // Without a file, the choice starts in startFolder(), with the map's name or else "Karte",
    // followed by MapFile::kExtension.
    if (start.isEmpty()) {
        const QString name = document_.entries().read(kMapSection, kMapNameKey);
        start = QDir(startFolder()).filePath((name.isEmpty() ? Texts::tr("Karte") : name) + MapFile::kExtension);
    }
    const QString path = reporter_.chooseFile(Reporter::FileChoice::SaveMap, start);
    // An empty path means the choice was cancelled, which counts as not saved.
    return !path.isEmpty() && saveTo(path);
}

bool MapFiles::saveTo(const QString& path)
{
    const WriteResult result = MapFile::save(path, document_.content());
    if (!result) {
        reporter_.error(result.error);
        return false;
    }
    // The document is marked saved only after the write succeeded, under the absolute path, so
    // later saves and startFolder() do not depend on the current folder.
    document_.markSaved(QFileInfo(path).absoluteFilePath());
    recent_.add(path);
    recentTouched();
    return true;
}

bool MapFiles::open()
{
    const QString path = reporter_.chooseFile(Reporter::FileChoice::OpenMap, startFolder());
    return !path.isEmpty() && open(path);
}

bool MapFiles::open(const QString& path)
{
    const MapFile::Read read = MapFile::load(path);
    if (!read.content) {
        reporter_.error(read.error);
        // Only a file that is gone leaves the recent list. One that exists but was refused stays
        // in it.
        if (!QFileInfo::exists(path)) {
            recent_.remove(path);
            recentTouched();
        }
        return false;
    }
    // false: an opened map starts with no unsaved changes.
    document_.replace(*read.content, QFileInfo(path).absoluteFilePath(), false);
    recent_.add(path);
    recentTouched();
    return true;
}

bool MapFiles::importScript()
{
    const QString path = reporter_.chooseFile(Reporter::FileChoice::ImportScript, startFolder());
    return !path.isEmpty() && importScript(path);
}

bool MapFiles::importScript(const QString& path)
{
    ImportedScript imported = importScriptFile(path);
    if (!imported.content) {
        reporter_.error(imported.error);
        return false;
    }
    // true: the imported map counts as changed, and the import's notes go with it. The path stays
    // empty, so the first save asks for a file.
    document_.replace(*imported.content, {}, true, std::move(imported.notes));
    return true;
}

bool MapFiles::startNew(const QString& landscape)
{
    // The landscape is stored as the map choice always stored it; a store that refuses
    // it leaves the map as it was.
    if (!reporter_.tell(store_.write(kMapSection, kLandscapeKey, landscape)))
        return false;
    // The landscape entry is the new map's only content, and no path is set.
    MapContent content;
    putEntry(content.sections, kMapSection, kLandscapeKey, landscape);
    document_.replace(content, {}, false);
    return true;
}

std::optional<recovery::Left> MapFiles::offerLeftWork(const QString& folder)
{
    const QString restore = Texts::tr("Wiederherstellen");
    const QString drop = Texts::tr("Verwerfen");
    QStringList unreadable;
    // Files that cannot be read are gathered in `unreadable` and only named; they are neither
    // offered nor removed.
    std::vector<recovery::Left> left = recovery::findLeft(folder, &unreadable);
    for (const QString& path : unreadable)
        reporter_.error(Texts::tr("Die Wiederherstellungsdatei „%1“ lässt sich nicht lesen; sie bleibt, wo sie ist.")
                            .arg(QDir::toNativeSeparators(path)));
    for (recovery::Left& found : left) {
        const QString name = found.mapFile.isEmpty() ? Texts::tr("Unbenannt") : QFileInfo(found.mapFile).fileName();
        // Shown as day.month.year, hours:minutes, in local time.
        const QString when = found.written.toLocalTime().toString(QStringLiteral("dd.MM.yyyy, HH:mm"));
        const QString answer = reporter_.ask(
            Texts::tr("Tolmarix wurde beendet, ohne dass die Änderungen an der Karte „%1“ gespeichert wurden. "
                      "Ihr Stand vom %2 ist erhalten. Soll er wiederhergestellt werden?")
                .arg(name, when),
            {restore, drop}, restore, QString());
        // Any other answer leaves the file where it is and goes on to the next copy.
        if (answer == drop) {
            found.remove();
        } else if (answer == restore) {
            document_.replace(found.content, found.mapFile, true);
            // Restoring ends the loop, so copies after this one are not offered in this call. The
            // found copy is moved out to the caller.
            return std::move(found);
        }
    }
    return std::nullopt;
}

void MapFiles::dropMissingRecent()
{
    // dropMissing gives the paths it took off the list; an empty result means no message and no
    // hook call.
    const QStringList missing = recent_.dropMissing();
    if (missing.isEmpty())
        return;
    QStringList shown;
    for (const QString& path : missing)
        shown << QStringLiteral("„%1“").arg(QDir::toNativeSeparators(path));
    reporter_.information(Texts::tr("Diese zuletzt geöffneten Karten gibt es nicht mehr; sie wurden aus der "
                                    "Liste genommen: %1.")
                              .arg(shown.join(QStringLiteral(", "))));
    recentTouched();
}

QString MapFiles::startFolder() const
{
    // The open map's folder comes first, then the folder of the first recent map, then the current
    // folder.
    if (!document_.filePath().isEmpty())
        return QFileInfo(document_.filePath()).absolutePath();
    if (!recent_.paths().isEmpty())
        return QFileInfo(recent_.paths().first()).absolutePath();
    return QDir::currentPath();
}

void MapFiles::recentTouched()
{
    // The hook is optional: with none set, changes to the list go unannounced.
    if (recentChanged)
        recentChanged();
}
