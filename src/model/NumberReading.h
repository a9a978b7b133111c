#pragma once

#include <QStringView>
#include <optional>

// Reads a text the user typed as a number: blanks around it, an optional sign, digits
// with at most one decimal point or comma. Anything else, the empty text included, is
// no number.
std::optional<double> readNumber(QStringView text);
