/*
 * Steps the map view's zoom through kZoomSteps and converts between view pixels and map-view
 * pixels, rounding so that positions round-trip.
 */
#include "model/ViewZoom.h"

#include "model/Coordinates.h"

#include <algorithm>
#include <cmath>

int zoomedIn(int percent)
{
    // upper_bound finds the first step above percent, so 100 gives 150 and 120 also gives 150; at
    // 400 or more, 400 stays.
    const auto next = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), percent);
    return next == kZoomSteps.end() ? kZoomSteps.back() : *next;
}

int zoomedOut(int percent)
{
    // lower_bound finds the first step not below percent, and the one before it is the next
    // smaller, so 100 gives 67 and 120 gives 100.
    const auto next = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), percent);
    return next == kZoomSteps.begin() ? kZoomSteps.front() : *(next - 1);
}

int zoomShowingAll(QSize view, QSize picture)
{
    for (auto step = kZoomSteps.rbegin(); step != kZoomSteps.rend(); ++step) {
        if (landscapePixels(view.width(), *step) >= picture.width()
            && landscapePixels(view.height(), *step) >= picture.height())
            return *step;
    }
    return kZoomSteps.front();
}

qint16 recordedMouseAt(double position, int percent)
{
    // At 100 % exactly as the mouse has always been recorded, halves included.
    if (percent == 100)
        return recordedMouse(position);
    return recordedMouse(std::floor(position * 100.0 / percent));
}

float shownAt(float position, int percent)
{
    return percent == 100 ? position : std::ceil(position * float(percent) / 100.0f);
}

int landscapePixels(int pixels, int percent)
{
    // A ceiling division: 100 view pixels at 67 % gives 10066 / 67 = 150 landscape pixels.
    return (pixels * 100 + percent - 1) / percent;
}

int shownPictureSize(int size, int percent)
{
    // Adding 50 rounds to the nearest: 10 at 25 % gives 3, which is raised to 8.
    return percent == 100 ? size : std::max(8, (size * percent + 50) / 100);
}
