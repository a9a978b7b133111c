/*
 * Keeps the villager professions and their type suffixes in one NameTable. The table is used by
 * name to find a suffix, and by suffix to split a villager type into its tribe code and
 * profession.
 */
#include "statements/ProfessionTable.h"

#include "model/NameTable.h"

namespace {
const NameTable& professions()
{
    static const NameTable table = {
        {u"Bauer", u"_FARMER"},       {u"Hausfrau", u"_HOUSEWIFE"}, {u"Förster", u"_FORESTER"},
        {u"Baumeister", u"_LEADER"},  {u"Missionar", u"_SHEPHERD"}, {u"Händler", u"_TRADER"},
        {u"Fischer", u"_FISHERMAN"},
    };
    return table;
}
} // namespace

const QStringList& professionNames()
{
    return professions().names();
}

std::optional<QString> lookupProfession(QStringView name)
{
    return professions().lookup(name);
}

std::optional<VillagerType> splitVillagerType(QStringView type)
{
    const NameTable& table = professions();
    // Suffixes are tried in row order, and the type is split at the first one it ends with:
    // "NORSE_FARMER" gives "NORSE" and "Bauer".
    for (qsizetype row = 0; row < table.names().size(); ++row) {
        const QString& suffix = table.word(int(row));
        if (type.endsWith(suffix))
            return VillagerType{type.chopped(suffix.size()).toString(), table.names()[row]};
    }
    return std::nullopt;
}
