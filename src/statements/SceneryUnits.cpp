#include "statements/SceneryUnits.h"

#include "model/NumberText.h"

#include <cmath>
#include <numbers>

namespace {

// Any angle is taken, brought into one turn (-90 becomes 270, 720 becomes 0): the object
// stands alike, and the statement never carries a number too large for the game.
double radians(double degrees)
{
    double turn = std::fmod(degrees, 360.0);
    if (turn < 0)
        turn += 360.0;
    return turn * std::numbers::pi / 180.0;
}

QString roundedText(double value)
{
    return QString::number(std::llround(value));
}

} // namespace

QString milliradianText(double degrees)
{
    return roundedText(radians(degrees) * 1000.0);
}

QString radianText(double degrees)
{
    return decimalText(radians(degrees));
}

QString thousandthsText(double percent)
{
    return roundedText(percent * 10.0);
}

QString scaleText(double percent)
{
    return decimalText(percent / 100.0);
}
