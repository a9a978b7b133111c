#pragma once

#include "document/RecentMaps.h"
#include "document/RecoveryFile.h"

#include <QString>
#include <functional>
#include <optional>

class MapDocument;
class Reporter;
class SettingsStore;

// The map's files: opening, saving, the recent maps, and the question about unsaved
// changes that comes before the map is left.
class MapFiles {
public:
    MapFiles(MapDocument& document, SettingsStore& store, Reporter& reporter);

    // Asks about unsaved changes ("Speichern", "Verwerfen", "Abbrechen"): true when the
    // map may be left, because it was saved, its changes are to be dropped or it has none.
    bool mayLeave();

    bool save();
    bool saveAs();
    // Asks for a map file and opens it.
    bool open();
    // A refused file is named in a message, and the map stays as it was.
    bool open(const QString& path);
    // Asks for a script and makes it a new map with unsaved changes.
    bool importScript();
    // A script that makes no map is named in a message, and the map stays as it was.
    bool importScript(const QString& path);
    // A map of its own, empty but for its landscape.
    bool startNew(const QString& landscape);
    // Offers each map that a run ended without the user's choice left in `folder`:
    // "Wiederherstellen" makes it the map (with unsaved changes), "Verwerfen" drops it.
    // The restored map's file comes back, still locked: it stays until a newer copy takes
    // its place, so a crash right after restoring loses nothing.
    std::optional<recovery::Left> offerLeftWork(const QString& folder);

    const QStringList& recent() const { return recent_.paths(); }
    // Drops the recent maps whose files are gone, with a note to the user.
    void dropMissingRecent();
    // Called whenever the list of recent maps changed.
    std::function<void()> recentChanged;

private:
    bool saveTo(const QString& path);
    QString startFolder() const;
    void recentTouched();

    MapDocument& document_;
    SettingsStore& store_;
    Reporter& reporter_;
    RecentMaps recent_;
};
