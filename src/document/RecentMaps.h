#pragma once

#include <QString>
#include <QStringList>

class SettingsStore;

// The maps opened or saved last, newest first, remembered across runs in the store's
// section "zuletzt geöffnet" (no object's name: those end in a serial).
class RecentMaps {
public:
    static constexpr int kCount = 8;

    explicit RecentMaps(SettingsStore& store);

    const QStringList& paths() const { return paths_; }
    // Puts `path` first; the ninth goes.
    void add(const QString& path);
    void remove(const QString& path);
    // Drops the maps whose files are gone; returns them.
    QStringList dropMissing();

private:
    void keep();

    SettingsStore& store_;
    QStringList paths_;
};
