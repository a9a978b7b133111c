#pragma once

#include <QString>
#include <QStringView>

// The text of a number as statements and names carry it: plain decimal, never an
// exponent, a point as separator whatever the locale, no trailing zeros, and a leading
// blank for zero and positive values or "-" for negative ones.
// Single precision keeps 7 significant digits, double precision 15.
QString numberText(float value);
QString numberText(double value);
QString numberText(int) = delete; // say which precision is meant

// The text without its first character; the empty text stays empty.
QString dropfirst(QStringView text);

// A number text without its leading blank: " 35" gives "35", "-5" stays "-5".
QString plainIntegerText(double value);

// A game coordinate for a statement: its number text without the first and last
// character, for a point on the landscape four digits, the point and two decimals.
QString coordinateText(float value);

// The quoted position argument of a statement: "x,z" with the double quotes.
QString positionArgument(float gameX, float gameZ);

// A decimal argument of a statement: six places after the point, whatever the locale;
// 1 gives "1.000000".
QString decimalText(double value);
