/*
 * Rounds picture pixels to the nearest 10-pixel grid line on each axis and clamps the result onto
 * the picture. The point and shift versions apply the one-axis function to x and y.
 */
#include "model/SnapGrid.h"

#include "model/Coordinates.h"

#include <algorithm>

int snappedToGrid(int position, int size)
{
    // Floor division: positions left of the picture round towards it as well.
    const int shifted = position + kGridStep / 2;
    const int line = (shifted >= 0 ? shifted / kGridStep : -((-shifted + kGridStep - 1) / kGridStep)) * kGridStep;
    // The last line still on the picture: a size of 100 allows at most 90.
    return std::clamp(line, 0, (size - 1) / kGridStep * kGridStep);
}

QPoint snappedToGrid(QPoint point)
{
    return {snappedToGrid(point.x(), kPictureWidth), snappedToGrid(point.y(), kPictureHeight)};
}

QPoint snappedShift(QPoint corner, QPoint wanted)
{
    // Example: corner (3, 4) and wanted (10, 0) aim at (13, 4), which snaps to (10, 0), so the
    // shift is (7, -4).
    return snappedToGrid(corner + wanted) - corner;
}
