#pragma once

#include <QString>

// Trees and rocks: the user types their size in percent and their rotation in degrees;
// the tree statement wants thousandths, the rock statement decimals with six places.

// Sizes the windows take, in percent of the normal size, both ends included.
inline constexpr double kSmallestScenerySize = 10;
inline constexpr double kLargestScenerySize = 500;

// Thousandths of a radian, rounded to the nearest whole number: 359 degrees give "6266".
QString milliradianText(double degrees);
// Radians with six places: 359 degrees give "6.265732".
QString radianText(double degrees);
// Thousandths of the normal size, rounded to the nearest whole number: 10 percent give "100".
QString thousandthsText(double percent);
// The size as a factor with six places: 500 percent give "5.000000".
QString scaleText(double percent);
