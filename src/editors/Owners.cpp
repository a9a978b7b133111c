/*
 * Maps the five owner names shown in lists to the codes written into statements, so the index
 * ownerEntry finds picks the matching code in ownerCode.
 */
#include "editors/Owners.h"

#include <array>
#include <utility>

namespace {
// Each pair is a shown name and its code, and the array order is both the list order and the entry
// numbering.
const std::array<std::pair<const char16_t*, const char16_t*>, 5> kOwners = {{
    {u"keiner", u"NEUTRAL"},
    {u"Player1", u"PLAYER_ONE"},
    {u"Player2", u"PLAYER_TWO"},
    {u"Player3", u"PLAYER_THREE"},
    {u"Player4", u"PLAYER_FOUR"},
}};
} // namespace

const QStringList& ownerNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const auto& [name, code] : kOwners)
            list << QString::fromUtf16(name);
        return list;
    }();
    return names;
}

std::optional<int> ownerEntry(QStringView text)
{
    for (std::size_t entry = 0; entry < kOwners.size(); ++entry) {
        if (text == QStringView(kOwners[entry].first))
            return int(entry);
    }
    return std::nullopt;
}

// at() throws std::out_of_range outside 0 to 4, and a negative entry converts to a huge size, so
// it throws too.
QString ownerCode(int entry)
{
    return QString::fromUtf16(kOwners.at(std::size_t(entry)).second);
}
