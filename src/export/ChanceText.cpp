#include "export/ChanceText.h"

#include <cmath>

std::optional<QString> storedChance(QStringView typed, QLocale locale)
{
    // "12.5" on a German system would otherwise read as 125, a group separator in the
    // wrong place.
    locale.setNumberOptions(QLocale::RejectGroupSeparator | QLocale::OmitGroupSeparator);
    bool ok = false;
    const double percent = locale.toDouble(typed, &ok);
    if (!ok || !std::isfinite(percent))
        return std::nullopt;
    const double chance = percent / 100 + 0.0; // + 0.0 turns -0 into 0
    return locale.toString(chance, 'g', 15);
}
