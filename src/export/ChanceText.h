#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>
#include <optional>

// A spell chance as the map options window stores it: the typed percentage read in
// `locale`, divided by 100, written back in the locale's general number form (up to
// fifteen significant digits, no trailing zeros, no group separators).
// Nothing when the text is no number in that locale; the empty text is none.
std::optional<QString> storedChance(QStringView typed, QLocale locale);
