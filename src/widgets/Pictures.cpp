/*
 * Loads the program's built-in pictures from Qt resources and puts a plain filled image in place
 * of any resource that cannot be read. A loaded key therefore never gives a null picture.
 * ImageList loads every palette group and kind picture at construction and scales copies on
 * demand.
 */
#include "widgets/Pictures.h"

#include "model/Coordinates.h"
#include "model/ObjectKinds.h"
#include "model/PictureFile.h"

#include <QPixmap>

const QImage& landscapePicture()
{
    // The lambda runs once, on the first call; the green fallback has the picture's usual size.
    static const QImage picture = [] {
        QImage image(QStringLiteral(":/landscape.jpg"));
        if (image.isNull()) {
            image = QImage(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
            image.fill(QColor(90, 140, 70));
        }
        return image.convertToFormat(QImage::Format_RGB32);
    }();
    return picture;
}

ImageList::ImageList(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("ImageList1"));
    for (const PaletteGroup& group : paletteGroups()) {
        if (!group.picture.isEmpty())
            load(group.picture.toString());
    }
    for (const ObjectKind& kind : objectKinds())
        load(kind.key.toString());
}

void ImageList::load(const QString& key)
{
    QImage picture(QStringLiteral(":/icons/") + pictureFile(key));
    if (picture.isNull()) {
        picture = QImage(48, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkGray);
    }
    pictures_.insert(key, picture);
}

QIcon ImageList::icon(const QString& key) const
{
    const QPixmap pixmap = QPixmap::fromImage(pictures_.value(key));
    QIcon icon;
    icon.addPixmap(pixmap, QIcon::Normal);
    icon.addPixmap(pixmap, QIcon::Selected); // the same picture when selected
    return icon;
}

const QImage& ImageList::scaled(TypeKey key, int size)
{
    // Scaled copies are kept per type and per size, so each size is scaled only once. operator[]
    // on pictures_ adds an empty entry for a type never loaded, and its scaled copy is then a null
    // image.
    QHash<int, QImage>& sizes = scaled_[std::size_t(key)];
    auto it = sizes.find(size);
    if (it == sizes.end()) {
        const QImage& picture = pictures_[typeKeyText(key)];
        it = sizes.insert(size, picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                    .convertToFormat(QImage::Format_RGB32));
    }
    return *it;
}
