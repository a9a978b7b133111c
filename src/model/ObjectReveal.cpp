/*
 * Finds scroll values and a map point that reveal one record. scrollShowing runs showing once per
 * axis, and pointOpening tries candidate points with the table's first-hit scan: first inside the
 * record's box, then at its four corners.
 */
#include "model/ObjectReveal.h"

#include "model/Coordinates.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kPicture = 15;

int showing(float at, int viewSize, int pictureSize, int scroll)
{
    if (at >= float(scroll) && at + kPicture <= float(scroll + viewSize))
        return scroll;
    // Centring works like this: a picture at 100 in a 200-pixel view gives lround(107.5) - 100 =
    // 8, which is then held within 0 to pictureSize - viewSize.
    const int middle = int(std::lround(at + kPicture / 2.0f)) - viewSize / 2;
    return std::clamp(middle, 0, pictureSize - viewSize);
}

} // namespace

QPoint scrollShowing(float pictureX, float pictureY, QSize view, QPoint scroll)
{
    return {showing(pictureX, view.width(), kPictureWidth, scroll.x()),
            showing(pictureY, view.height(), kPictureHeight, scroll.y())};
}

std::optional<QPoint> pointOpening(const ObjectTable& objects, int index)
{
    const ObjectRecord& record = objects[index];
    const int x = int(record.x);
    const int y = int(record.y);
    // From the middle of the box outwards: the point lies on the picture if it can.
    for (int ring = 0; ring <= kPicture / 2; ++ring) {
        for (int dy = -ring; dy <= ring; ++dy) {
            for (int dx = -ring; dx <= ring; ++dx) {
                if (std::max(std::abs(dx), std::abs(dy)) != ring)
                    continue;
                const QPoint point(x + kPicture / 2 + dx, y + kPicture / 2 + dy);
                if (objects.firstHit(qint16(point.x()), qint16(point.y())) == index)
                    return point;
            }
        }
    }
    // The box's corners lie outside it.
    const std::array<QPoint, 4> beside = {QPoint(x, y), QPoint(x + kPicture, y), QPoint(x, y + kPicture),
                                          QPoint(x + kPicture, y + kPicture)};
    for (const QPoint& point : beside) {
        // A first hit of 0 means no box covers the point.
        if (objects.firstHit(qint16(point.x()), qint16(point.y())) == 0)
            return point;
    }
    return std::nullopt;
}
