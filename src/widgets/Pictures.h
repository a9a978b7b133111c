#pragma once

#include "model/TypeKey.h"

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QObject>
#include <QString>
#include <array>

// The landscape picture, 1676 x 1521 pixels, the same for every map.
const QImage& landscapePicture();

// ImageList1: the palette pictures, one for each palette group and kind,
// looked up by key, and their copies scaled for the map view.
class ImageList : public QObject {
public:
    explicit ImageList(QObject* parent);

    QIcon icon(const QString& key) const;
    // The picture of a type scaled to size x size, in the map view's pixel format.
    const QImage& scaled(TypeKey key, int size);

private:
    void load(const QString& key);

    QHash<QString, QImage> pictures_;
    std::array<QHash<int, QImage>, kTypeKeyCount> scaled_;
};
