#pragma once

#include <QPoint>

// The snap grid of "Ansicht → Raster": lines every 10 game units, which are 10 picture
// pixels, counted from the picture's top-left corner.
inline constexpr int kGridStep = 10;

// The grid line nearest to picture pixel `position` (halves go right or down) that still lies
// on a picture of `size` pixels.
int snappedToGrid(int position, int size);
// Picture pixel `point` on the nearest grid crossing of the landscape picture.
QPoint snappedToGrid(QPoint point);
// The shift that brings an object whose picture's corner is at `corner` (picture pixels)
// to the grid crossing nearest to `corner + wanted`: dragging with the grid on.
QPoint snappedShift(QPoint corner, QPoint wanted);
