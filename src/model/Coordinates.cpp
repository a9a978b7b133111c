#include "model/Coordinates.h"

#include <algorithm>
#include <cmath>
#include <limits>

float worldx(float x, int h)
{
    return float((double(x) + kGameXOrigin) + h);
}

float worldy(float y, int v)
{
    return float(((kGameZOrigin - double(y)) + kPictureHeight) - v);
}

qint16 recordedMouse(double position)
{
    constexpr double lo = std::numeric_limits<qint16>::min();
    constexpr double hi = std::numeric_limits<qint16>::max();
    // nearbyint follows the default rounding mode: to nearest, ties to even.
    return qint16(std::clamp(std::nearbyint(position), lo, hi));
}
