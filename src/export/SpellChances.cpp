/*
 * Holds the fixed table of the thirty spell-chance boxes of the map options and hands it out
 * whole, together with the key under which each box's value is stored. A box's position in the
 * table, counted from 1, is the number in its key, so the table's order is the storing order.
 */
#include "export/SpellChances.h"

namespace {
// Reordering or inserting an entry changes which stored key each box reads; the "Stufe" entries
// default to "0".
constexpr SpellChance kSpellChances[] = {
    {u"Feuerball:", u"FIRE", u"100"},
    {u"Feuerball Stufe 1:", u"FIRE_PU1", u"0"},
    {u"Donnerkeil:", u"LIGHTNING_BOLT", u"100"},
    {u"Donnerkeil Stufe 1:", u"LIGHTNING_BOLT_PU1", u"0"},
    {u"Donnerkeil Stufe 2:", u"LIGHTNING_BOLT_PU2", u"0"},
    {u"Megablast:", u"BEAM_EXPLOSION", u"10"},
    {u"Megablast Stufe 1:", u"BEAM_EXPLOSION_PU1", u"0"},
    {u"Megablast Stufe 2:", u"BEAM_EXPLOSION_PU2", u"0"},
    {u"Sturm:", u"STORM", u"100"},
    {u"Sturm Stufe 1:", u"STORM_PU1", u"0"},
    {u"Sturm Stufe 2:", u"STORM_PU2", u"0"},
    {u"Nahrung:", u"FOOD", u"100"},
    {u"Nahrung Stufe 1:", u"FOOD_PU1", u"0"},
    {u"Wasser:", u"WATER", u"100"},
    {u"Wasser Stufe 1:", u"WATER_PU1", u"0"},
    {u"Holz:", u"WOOD", u"100"},
    {u"Natur:", u"NATURE", u"100"},
    {u"Teleport:", u"TELEPORT", u"20"},
    {u"Heilung:", u"HEAL", u"100"},
    {u"Heilung Stufe 1:", u"HEAL_PU1", u"0"},
    {u"Vogelschwarm:", u"FLYING_FLOCK", u"50"},
    {u"Wolfsrudel:", u"GROUND_FLOCK", u"50"},
    {u"Zwergenwuchs:", u"CREATURE_SPELL_SMALL", u"20"},
    {u"Stärke:", u"CREATURE_SPELL_STRONG", u"20"},
    {u"Riesenwuchs:", u"CREATURE_SPELL_BIG", u"20"},
    {u"Eis:", u"CREATURE_SPELL_FREEZE", u"20"},
    {u"Unsichtbarkeit:", u"CREATURE_SPELL_INVISIBLE", u"20"},
    {u"Mitleid:", u"CREATURE_SPELL_COMPASSION", u"20"},
    {u"Zorn:", u"CREATURE_SPELL_ANGRY", u"20"},
    {u"Heilige Fliegen:", u"CREATURE_SPELL_ITCHY", u"20"},
};
} // namespace

// The span views a namespace-scope constant array, so it stays valid for the whole run.
std::span<const SpellChance> spellChances()
{
    return kSpellChances;
}

QString chanceKey(int index)
{
    // The index is taken as given, with no range check: chanceKey(3) gives "magchance 3", the key
    // of the "Donnerkeil:" box.
    return QStringLiteral("magchance %1").arg(index);
}
