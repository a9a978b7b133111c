#pragma once

#include <QElapsedTimer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>
#include <memory>

class MapDocument;
namespace recovery {
struct Left;
}

// Keeps the map's recovery file while it has unsaved changes: written a moment after the
// changes stop and at the latest 30 seconds after the first of them. The map is copied on
// the user-interface thread, which is quick; turning it into bytes and writing them to
// disk happen on a thread of their own. The file goes when the map has no unsaved changes
// any more and when the run ends by the user's choice; a restored map's file is taken over
// and goes in the same way.
class Autosave : public QObject {
    Q_OBJECT

public:
    static constexpr int kQuietMs = 2000;
    static constexpr int kLatestMs = 30000;

    Autosave(MapDocument& document, const QString& folder);
    ~Autosave() override;

    QString path() const { return path_; }
    // Writes at once (the quiet time of a test, or the end of a burst of changes).
    void writeNow();
    // Waits until no write is going on.
    void waitForWrites();
    // The run ends by the user's choice: nothing to recover.
    void discard();
    // The file of a restored map becomes this run's own: newer copies replace it.
    void adopt(recovery::Left&& restored);

Q_SIGNALS:
    // A recovery file was written, or writing it failed (`error` in German).
    void written(const QString& error);

private:
    void changed();
    void finished(const QString& error);
    void removeFile();

    MapDocument& document_;
    QString folder_;
    QString path_;
    std::unique_ptr<QLockFile> lock_;
    QTimer quiet_;
    QElapsedTimer sinceFirstChange_;
    QThreadPool writer_;
    bool writing_ = false;
    bool again_ = false;
};
