#include "export/TownSectionWriter.h"

#include "script/ScriptLines.h"

namespace {

// The keys of one spell slot: the spell itself, its base spell, its level-one spell.
struct SpellSlotKeys {
    QStringView spell;
    QStringView base;
    QStringView levelOne;
};

// The editor writes these keys with a capital first letter; entries match without regard to case.
constexpr SpellSlotKeys kSpellSlots[] = {
    {u"spell1code", u"spell1bucode", u"spell1bu2code"}, {u"spell2code", u"spell2bucode", u"spell2bu2code"},
    {u"spell3code", u"spell3bucode", u"spell3bu2code"}, {u"spell4code", u"spell4bucode", u"spell4bu2code"},
    {u"spell5code", u"spell5bucode", u"spell5bu2code"}, {u"spell6code", u"spell6bucode", u"spell6bu2code"},
};

constexpr QStringView kTownKey = u"centercode";
constexpr QStringView kBeliefKeys[] = {u"bel1code", u"bel2code", u"bel3code", u"bel4code"};

// The level shows only in the end of the spell statement, e.g. ...STORM_PU2").
constexpr QStringView kLevelOneEnd = u"PU1\")";
constexpr QStringView kLevelTwoEnd = u"PU2\")";

void writeSpellSlot(const MapEntries::Section& entries, const QString& section, const SpellSlotKeys& keys,
                    ScriptLines& lines)
{
    const QStringView spell = entries.view(keys.spell);
    const bool levelTwo = spell.endsWith(kLevelTwoEnd);
    if (levelTwo || spell.endsWith(kLevelOneEnd))
        lines.addUnlessEmpty(entries.view(keys.base), {section, keys.base});
    // A level-one statement left from an earlier level-2 choice stays out.
    if (levelTwo)
        lines.addUnlessEmpty(entries.view(keys.levelOne), {section, keys.levelOne});
    lines.addUnlessEmpty(spell, {section, keys.spell});
}

} // namespace

void writeTownSection(const MapEntries::Section& town, const QString& section, QStringView townStatement,
                      ScriptLines& lines)
{
    // Town and belief lines stand even when empty, so every section has the same shape.
    lines.add(townStatement, {section, kTownKey});
    for (const SpellSlotKeys& slot : kSpellSlots)
        writeSpellSlot(town, section, slot, lines);
    for (QStringView key : kBeliefKeys)
        lines.add(town.view(key), {section, key});
}
