#pragma once

#include <QImage>

// An 8-bit indexed copy with a full table of 256 colours chosen for this
// picture (its own colours when it has no more than 256).
QImage toIndexed256(const QImage& image);
