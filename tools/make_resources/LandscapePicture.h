#pragma once

#include <QImage>

// A landscape seen from above: sea, shores, meadows, forest, hills, rocky
// heights and a river, the same for the same seed.
QImage landscapePicture(int width, int height, quint32 seed);
