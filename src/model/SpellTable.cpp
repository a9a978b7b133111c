/*
 * One static table of 33 rows pairs each German spell name with the game's code and an offered
 * flag. Lookups search it linearly and compare exactly, returning the first match. spellList is
 * built once from the offered rows. The level helpers look only at the end of a code string and do
 * not consult the table.
 */
#include "model/SpellTable.h"

#include <algorithm>
#include <array>

namespace {

struct SpellRow {
    const char16_t* name;
    const char16_t* code;
    // Every row except "Eis" is offered.
    bool offered;
};

const std::array<SpellRow, 33> kSpells = {{
    {u"keiner", u"", true},
    {u"Feuerball", u"FIRE", true},
    {u"Feuerball Stufe 1", u"FIRE_PU1", true},
    {u"Feuerball Stufe 2", u"Fire_PU2", true},
    {u"Donnerkeil", u"LIGHTNING_BOLT", true},
    {u"Donnerkeil Stufe 1", u"LIGHTNING_BOLT_PU1", true},
    {u"Donnerkeil Stufe 2", u"LIGHTNING_BOLT_PU2", true},
    {u"Megablast", u"BEAM_EXPLOSION", true},
    {u"Megablast Stufe 1", u"BEAM_EXPLOSION_PU1", true},
    {u"Megablast Stufe 2", u"BEAM_EXPLOSION_PU2", true},
    {u"Sturm", u"STORM", true},
    {u"Sturm Stufe 1", u"STORM_PU1", true},
    {u"Sturm Stufe 2", u"STORM_PU2", true},
    {u"Nahrung", u"FOOD", true},
    {u"Nahrung Stufe 1", u"FOOD_PU1", true},
    {u"Holz", u"WOOD", true},
    {u"Wasser", u"WATER", true},
    {u"Wasser Stufe 1", u"WATER_PU1", true},
    {u"Natur", u"NATURE", true},
    {u"Teleport", u"TELEPORT", true},
    {u"Heilung", u"HEAL", true},
    {u"Heilung Stufe 1", u"HEAL_PU1", true},
    {u"Vogelschwarm", u"FLYING_FLOCK", true},
    {u"Wolfsrudel", u"GROUND_FLOCK", true},
    {u"Zwergenwuchs", u"CREATURE_SPELL_SMALL", true},
    {u"Riesenwuchs", u"CREATURE_SPELL_BIG", true},
    {u"Stärke", u"CREATURE_SPELL_STRONG", true},
    {u"Eis", u"CREATURE_SPELL_FREEZE", false},
    {u"Unsichtbarkeit", u"CREATURE_SPELL_INVISIBLE", true},
    {u"Mitleid", u"CREATURE_SPELL_COMPASSION", true},
    {u"Zorn", u"CREATURE_SPELL_ANGRY", true},
    {u"Heilige Fliegen", u"CREATURE_SPELL_ITCHY", true},
    {u"Schwäche", u"CREATURE_SPELL_WEAK", true},
}};

} // namespace

const QStringList& spellList()
{
    // The static local is built on the first call; the returned reference stays valid for the rest
    // of the run.
    static const QStringList list = [] {
        QStringList names;
        for (const SpellRow& row : kSpells) {
            if (row.offered)
                names << QString::fromUtf16(row.name);
        }
        return names;
    }();
    return list;
}

std::optional<QString> lookupSpell(QStringView name)
{
    for (const SpellRow& row : kSpells) {
        if (name == QStringView(row.name))
            return QString::fromUtf16(row.code);
    }
    return std::nullopt;
}

std::optional<QString> spellName(QStringView code)
{
    for (const SpellRow& row : kSpells) {
        // The empty code matches the "keiner" row.
        if (code == QStringView(row.code))
            return QString::fromUtf16(row.name);
    }
    return std::nullopt;
}

int spellLevel(QStringView code)
{
    // Checks only the suffix: "STORM_PU1" gives 1, "STORM" gives 0.
    if (code.endsWith(u"PU1"))
        return 1;
    if (code.endsWith(u"PU2"))
        return 2;
    return 0;
}

QString baseSpellCode(QStringView code)
{
    // Chops at most the whole string, so a code shorter than four characters gives an empty
    // string.
    return code.chopped(std::min<qsizetype>(4, code.size())).toString();
}

QString levelOneSpellCode(QStringView code)
{
    // Replaces only the last character: "HEAL_PU2" gives "HEAL_PU1", and an empty code gives "1".
    return code.chopped(std::min<qsizetype>(1, code.size())).toString() + QLatin1Char('1');
}
