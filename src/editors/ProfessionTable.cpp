/*
 * Lists the seven professions in shown order and turns a shown profession into the suffix that is
 * appended to a tribe code to form a villager type.
 */
#include "editors/ProfessionTable.h"

#include <array>
#include <utility>

namespace {
const std::array<std::pair<const char16_t*, const char16_t*>, 7> kProfessions = {{
    {u"Bauer", u"_FARMER"},
    {u"Hausfrau", u"_HOUSEWIFE"},
    {u"Förster", u"_FORESTER"},
    {u"Baumeister", u"_LEADER"},
    {u"Missionar", u"_SHEPHERD"},
    {u"Händler", u"_TRADER"},
    {u"Fischer", u"_FISHERMAN"},
}};
} // namespace

const QStringList& professionNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const auto& [name, suffix] : kProfessions)
            list << QString::fromUtf16(name);
        return list;
    }();
    return names;
}

// The match is exact and case-sensitive, so any other text, including an empty one, gives no
// suffix.
std::optional<QString> lookupProfession(QStringView name)
{
    for (const auto& [display, suffix] : kProfessions) {
        if (name == QStringView(display))
            return QString::fromUtf16(suffix);
    }
    return std::nullopt;
}
