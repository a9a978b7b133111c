#pragma once

#include "landscape/LandscapeLoading.h"
#include "landscape/PictureCache.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>

class MapDocument;
class Reporter;
class SettingsStore;

// The picture under the map: the chosen landscape as the game folder holds it, or the
// built-in picture while there is no folder, no file, or a file that cannot be read. It
// follows the map's landscape and the game folder; a damaged file is told once.
class LandscapeBackdrop : public QObject {
    Q_OBJECT

public:
    static constexpr int kThumbnailWidth = 168;

    LandscapeBackdrop(SettingsStore& store, const MapDocument& document, Reporter& reporter);

    const QImage& picture() const;
    // The ground for heights and the sea; none while the built-in picture shows.
    const Ground* ground() const { return read_.ground.get(); }
    bool showsSample() const { return !read_.ground; }

    bool heightLines() const { return heightLines_; }
    void setHeightLines(bool on);

    QString gameFolder() const;
    // Keeps the folder in the store and shows the landscape from there.
    bool setGameFolder(const QString& folder);

    // A landscape of the map choice from the game folder, kThumbnailWidth pixels wide; a
    // null image when the folder does not hold it.
    QImage thumbnail(const QString& landscape);

Q_SIGNALS:
    // Another picture (and ground) is shown.
    void changed();

private:
    // Reads the landscape again when the map's landscape or the folder changed.
    void follow();
    void reread();
    void show();

    SettingsStore& store_;
    const MapDocument& document_;
    Reporter& reporter_;
    PictureCache cache_;
    bool heightLines_ = false;
    QString landscape_;
    QString folder_;
    LandscapeGround read_;
    QImage picture_;
    QHash<QString, QImage> thumbnails_;
    QSet<QString> told_;
};
