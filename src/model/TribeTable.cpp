#include "model/TribeTable.h"

#include <array>
#include <utility>

namespace {
const std::array<std::pair<const char16_t*, const char16_t*>, 8> kTribes = {{
    {u"Kelten", u"CELTIC"},
    {u"Azteken", u"AZTEC"},
    {u"Indianer", u"INDIAN"},
    {u"Japaner", u"JAPANESE"},
    {u"Tibetaner", u"TIBETAN"},
    {u"Griechen", u"GREEK"},
    {u"Wikinger", u"NORSE"},
    {u"Ägypter", u"EGYPTIAN"},
}};
} // namespace

const QStringList& tribeNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const auto& [name, code] : kTribes)
            list << QString::fromUtf16(name);
        return list;
    }();
    return names;
}

std::optional<QString> lookupTribe(QStringView name)
{
    for (const auto& [display, code] : kTribes) {
        if (name == QStringView(display))
            return QString::fromUtf16(code);
    }
    return std::nullopt;
}
