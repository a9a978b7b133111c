/*
 * Strews objects along a brush stroke. The constructor puts the settings in order, brushTo sets
 * dabs one radius apart starting from the last dab, and dab draws perDab random objects within the
 * radius. Each object goes both into the call's result and into the stroke's whole list. With
 * mt19937, the same seed and the same moves give the same objects.
 */
#include "model/StrewBrush.h"

#include "model/Coordinates.h"

#include <algorithm>
#include <cmath>

namespace {

// The side of an object's picture on the landscape picture.
constexpr int kPictureSide = 15;

} // namespace

StrewStroke::StrewStroke(StrewSettings settings, unsigned seed) : settings_(std::move(settings)), random_(seed)
{
    // An empty kind list becomes {0}, so the kind distribution has a range to draw from.
    if (settings_.kinds.empty())
        settings_.kinds.push_back(0);
    settings_.perDab = std::max(settings_.perDab, 1);
    // The bounds are swapped because uniform_int_distribution needs smallest ≤ largest.
    if (settings_.largest < settings_.smallest)
        std::swap(settings_.smallest, settings_.largest);
}

std::vector<StrewnObject> StrewStroke::brushTo(QPoint point)
{
    std::vector<StrewnObject> added;
    // The first call dabs right at the point.
    if (!lastDab_) {
        dab(point, added);
        return added;
    }
    // Dabs one radius apart along the way, so a fast drag leaves no gaps either.
    const QPoint way = point - *lastDab_;
    const double length = std::hypot(double(way.x()), double(way.y()));
    // The step count is truncated and lastDab_ moves only to the last dab. From (0,0) to (60,0)
    // gives dabs at (24,0) and (48,0), and the remaining 12 pixels count towards the next move.
    // Any move shorter than 24 dabs nothing.
    const int steps = int(length / kRadius);
    const QPoint from = *lastDab_;
    for (int i = 1; i <= steps; ++i)
        dab(from + QPoint(qRound(way.x() * i * kRadius / length), qRound(way.y() * i * kRadius / length)), added);
    return added;
}

void StrewStroke::dab(QPoint centre, std::vector<StrewnObject>& added)
{
    lastDab_ = centre;
    std::uniform_int_distribution<int> offset(-kRadius, kRadius);
    std::uniform_int_distribution<int> kind(0, int(settings_.kinds.size()) - 1);
    std::uniform_int_distribution<int> percent(settings_.smallest, settings_.largest);
    std::uniform_int_distribution<int> degrees(0, 359);
    for (int i = 0; i < settings_.perDab; ++i) {
        QPoint at;
        do {
            // Draws in the square and rejects points outside the circle, so the offsets are spread
            // evenly over the disc.
            at = QPoint(offset(random_), offset(random_));
        } while (at.x() * at.x() + at.y() * at.y() > kRadius * kRadius);
        // Centred on the point, kept whole on the landscape.
        at += centre - QPoint(kPictureSide / 2, kPictureSide / 2);
        at.setX(std::clamp(at.x(), 0, kPictureWidth - kPictureSide));
        at.setY(std::clamp(at.y(), 0, kPictureHeight - kPictureSide));
        // Draws come in a fixed order: offsets, then kind, size and rotation. The rotation is
        // drawn only when turned is set, so changing that order changes what a seed gives.
        StrewnObject object{at, settings_.kinds[std::size_t(kind(random_))], percent(random_),
                            settings_.turned ? degrees(random_) : 0};
        added.push_back(object);
        strewn_.push_back(object);
    }
}
