#pragma once

#include "document/MapContent.h"

#include <QByteArray>
#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

// A copy of a map with unsaved changes, kept while the program runs, so that a run that
// ends by a crash, a kill or a power loss loses nothing. Each run keeps its file beside a
// lock file of its own ("<id>.tolmarix-wiederherstellung" and "<id>.lock"): a file whose
// lock no running copy holds was left behind.
namespace recovery {

// <XDG data home>/tolmarix/wiederherstellung
QString defaultFolder();
// The recovery file of the run `id`, and the lock beside a recovery file.
QString pathIn(const QString& folder, const QString& id);
QString lockPath(const QString& recoveryPath);

QByteArray write(const MapContent& content, const QString& mapFile);

struct Left {
    QString path;
    QString mapFile; // the file the map was opened from or saved to; empty for none
    QDateTime written;
    MapContent content;
    // Held while the copy is offered, so no other copy offers it at the same time.
    std::unique_ptr<QLockFile> lock;

    // The file and its lock go: restored, or dropped by the user.
    void remove();
};

// The recovery files in `folder` that no running copy holds, newest first. Files that
// cannot be read are named in `unreadable` and left where they are.
std::vector<Left> findLeft(const QString& folder, QStringList* unreadable = nullptr);

} // namespace recovery
