/*
 * Writes and finds recovery copies of maps. write wraps the map's JSON in an object tagged with
 * the recovery format, the format version, the map's file and the UTC time of writing. findLeft
 * reads back each recovery file in a folder whose lock it can take, keeps those whose tag matches
 * and whose map parses, and sorts them newest first. Each copy found keeps its lock until
 * Left::remove deletes the file and releases it.
 */
#include "document/RecoveryFile.h"

#include "document/MapFile.h"
#include "files/FileReading.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <algorithm>

namespace recovery {

namespace {
const QString kFormat = QStringLiteral("tolmarix-recovery");
const QString kSuffix = QStringLiteral(".tolmarix-wiederherstellung");
} // namespace

QString pathIn(const QString& folder, const QString& id)
{
    return QDir(folder).filePath(id + kSuffix);
}

QString lockPath(const QString& recoveryPath)
{
    // Swaps the recovery suffix for ".lock", so "abc.tolmarix-wiederherstellung" gets "abc.lock"
    // in the same folder.
    return recoveryPath.chopped(kSuffix.size()) + QStringLiteral(".lock");
}

QString defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/tolmarix/wiederherstellung");
}

QByteArray write(const MapContent& content, const QString& mapFile)
{
    QJsonObject root;
    root.insert(QStringLiteral("format"), kFormat);
    root.insert(QStringLiteral("version"), MapFile::kVersion);
    root.insert(QStringLiteral("mapFile"), mapFile);
    root.insert(QStringLiteral("written"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    root.insert(QStringLiteral("map"), MapFile::toJson(content));
    // Compact: nobody reads it but the program, and it is written often.
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

void Left::remove()
{
    QFile::remove(path);
    lock.reset(); // unlocking removes the lock file
}

std::vector<Left> findLeft(const QString& folder, QStringList* unreadable)
{
    std::vector<Left> found;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QLatin1Char('*') + kSuffix}, QDir::Files)) {
        const QString path = dir.filePath(name);
        auto lock = std::make_unique<QLockFile>(lockPath(path));
        // Only a copy that died leaves its lock stale, however old the lock is.
        lock->setStaleLockTime(0);
        // When a running copy holds the lock, tryLock fails at once and that run's file is
        // skipped: it is neither returned nor named unreadable.
        if (!lock->tryLock(0))
            continue;
        // Why does not matter here: a file that cannot be read is named as unreadable.
        const FileContent file = readWholeFile(path, {MapFile::kMaxBytes, [](qint64) { return QString(); }});
        QString error;
        std::optional<QJsonObject> root;
        if (file.bytes)
            root = MapFile::parse(*file.bytes, &error);
        MapFile::Read map;
        if (root && root->value(QStringLiteral("format")).toString() == kFormat)
            map = MapFile::fromJson(root->value(QStringLiteral("map")).toObject());
        // A file that could not be read, a parse failure, a wrong format tag and a map the reader
        // refuses all end here alike; the lock taken above is released when its unique_ptr goes
        // out of scope at continue.
        if (!map.content) {
            if (unreadable)
                *unreadable << path;
            continue;
        }
        found.push_back({path, root->value(QStringLiteral("mapFile")).toString(),
                         QDateTime::fromString(root->value(QStringLiteral("written")).toString(), Qt::ISODate),
                         std::move(*map.content), std::move(lock)});
    }
    std::sort(found.begin(), found.end(), [](const Left& a, const Left& b) { return a.written > b.written; });
    return found;
}

} // namespace recovery
