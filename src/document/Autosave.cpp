/*
 * Keeps a recovery copy of a modified map on disk. Each change restarts a single-shot quiet timer,
 * held within a latest time counted from the first unsaved change. The timer writes a snapshot of
 * the content on a one-thread pool, and finished() then runs on the object's own thread to clear
 * the writing flag, repeat a write asked for meanwhile, or remove the file once the map is
 * unmodified. A lock beside the copy is taken on the first write and kept until discard or adopt.
 */
#include "document/Autosave.h"

#include "document/MapDocument.h"
#include "document/RecoveryFile.h"
#include "files/FileReplacement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QUuid>
#include <algorithm>

namespace {
// The texts of this file in the language of the run.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Autosave)
};
} // namespace

Autosave::Autosave(MapDocument& document, const QString& folder)
    : document_(document), folder_(folder),
      path_(recovery::pathIn(folder, QUuid::createUuid().toString(QUuid::WithoutBraces)))
{
    // One thread, so two writes of the same path never run at once.
    writer_.setMaxThreadCount(1);
    quiet_.setSingleShot(true);
    quiet_.setInterval(kQuietMs);
    connect(&quiet_, &QTimer::timeout, this, &Autosave::writeNow);
    connect(&document_, &MapDocument::changed, this, &Autosave::changed);
    connect(&document_, &MapDocument::modifiedChanged, this, &Autosave::changed);
}

Autosave::~Autosave()
{
    writer_.waitForDone();
}

void Autosave::changed()
{
    if (!document_.isModified()) {
        quiet_.stop();
        sinceFirstChange_.invalidate();
        // While a write is running, the file is left in place; finished() removes it once the
        // write is done.
        if (!writing_)
            removeFile();
        return;
    }
    if (!sinceFirstChange_.isValid())
        sinceFirstChange_.start();
    // Changes that keep coming put the write off, but never beyond the latest time.
    const qint64 left = kLatestMs - sinceFirstChange_.elapsed();
    // Once kLatestMs has passed since the first change, left is negative and the clamp gives 0, so
    // the write runs at the next event-loop turn.
    quiet_.start(int(std::clamp<qint64>(left, 0, kQuietMs)));
}

void Autosave::writeNow()
{
    quiet_.stop();
    if (!document_.isModified())
        return;
    if (writing_) {
        // The running write holds an older state, so finished() writes again once it is done.
        again_ = true;
        return;
    }
    if (!lock_) {
        QDir().mkpath(folder_);
        auto lock = std::make_unique<QLockFile>(recovery::lockPath(path_));
        // A stale time of 0 with tryLock(0) tries the lock once without waiting; if that fails,
        // the copy is still written without a lock.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0))
            lock_ = std::move(lock);
    }
    writing_ = true;
    // The next change then starts a new latest-time window.
    sinceFirstChange_.invalidate();
    // Shares the map's data: the copy costs little, the writing happens elsewhere.
    auto content = std::make_shared<const MapContent>(document_.content());
    const QString mapFile = document_.filePath();
    const QString path = path_;
    writer_.start([this, content, mapFile, path] {
        const WriteResult result = replaceFile(path, recovery::write(*content, mapFile));
        QString error;
        if (!result)
            error = Texts::tr("Die Sicherungskopie „%1“ wurde nicht geschrieben. %2")
                        .arg(QDir::toNativeSeparators(path), result.error);
        // Queued, so finished() and the written signal run on the object's thread rather than the
        // pool's.
        QMetaObject::invokeMethod(this, [this, error] { finished(error); }, Qt::QueuedConnection);
    });
}

void Autosave::finished(const QString& error)
{
    writing_ = false;
    if (!document_.isModified())
        removeFile();
    else if (again_)
        writeNow();
    again_ = false;
    Q_EMIT written(error);
}

void Autosave::waitForWrites()
{
    while (writing_) {
        writer_.waitForDone();
        // Delivers the queued finished() call, which clears writing_; the loop goes on if that
        // call started another write.
        QCoreApplication::sendPostedEvents(this);
    }
}

void Autosave::discard()
{
    quiet_.stop();
    writer_.waitForDone();
    writing_ = false;
    removeFile();
    lock_.reset();
}

void Autosave::adopt(recovery::Left&& restored)
{
    // Whatever this run wrote before is older than the restored map.
    waitForWrites();
    if (restored.path != path_)
        removeFile();
    path_ = restored.path;
    lock_ = std::move(restored.lock);
}

void Autosave::removeFile()
{
    QFile::remove(path_);
}
