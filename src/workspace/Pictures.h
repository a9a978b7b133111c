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

// ImageList1: the seventeen palette pictures, looked up by key, and their copies
// scaled for the map view.
class ImageList : public QObject {
public:
    explicit ImageList(QObject* parent);

    // "Baum" ... "Zitadelle", "Landschaft", "Gebäude", in the list's order.
    static const QStringList& keys();

    QIcon icon(const QString& key) const;
    // The picture of a type scaled to size x size, in the map view's pixel format.
    const QImage& scaled(TypeKey key, int size);

private:
    QHash<QString, QImage> pictures_;
    std::array<QHash<int, QImage>, kTypeKeyCount> scaled_;
};
