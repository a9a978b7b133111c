#pragma once

#include <QImage>
#include <QString>

class QFileInfo;

// Landscape pictures kept between runs in the user's cache folder, one file per landscape
// file (by path, size and time of its last change) and kind of picture. A kept picture that
// is damaged or belongs to another file is ignored; the caller draws it anew and keeps that.
class PictureCache {
public:
    // $XDG_CACHE_HOME/tolmarix/landschaften, by default ~/.cache/tolmarix/landschaften.
    static QString defaultFolder();

    explicit PictureCache(QString folder = defaultFolder());

    // The kept picture of `file`, or a null image.
    QImage find(const QFileInfo& file, bool heightLines) const;
    // Keeps `picture` for `file`. A cache that cannot be written costs only a new drawing.
    void keep(const QFileInfo& file, bool heightLines, const QImage& picture) const;

    const QString& folder() const { return folder_; }

private:
    QString entryPath(const QByteArray& key) const;

    QString folder_;
};
