#pragma once

#include <QImage>

class Ground;

// The map's picture of the ground, kPictureWidth x kPictureHeight pixels in the map view's
// format, pixel (column, row) standing for the game point the map view gives it: each corner's
// ground is the mean colour of its country's materials at its altitude, lit by its baked light
// and blended across the quads; sea where the game sees water. Height lines, when wanted,
// mark every 10 game units of height.
QImage groundPicture(const Ground& ground, bool heightLines);

// The sea of the picture.
inline constexpr QRgb kSeaColour = 0xff1e4a78;
