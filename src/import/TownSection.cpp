/*
 * Reads one town of a script into a TownSection and checks whether storing it would write the same
 * lines. readTownSection starts at the CREATE_TOWN item, takes the CREATE_NEW_TOWN_SPELL lines of
 * that town as six spell slots, then exactly four belief lines, one per player, and derives the
 * owner box from which of them convert. The section's lines keep the consumed items in that order.
 * writesAgain rebuilds the statements from a StoreBatch in the same order and compares them line
 * by line, so both functions must agree on it.
 */
#include "import/TownSection.h"

#include "import/StatementLayout.h"
#include "model/NumberReading.h"
#include "model/SpellTable.h"
#include "model/TribeTable.h"
#include "statements/Owners.h"

#include <algorithm>
#include <cmath>

namespace {

using Kind = StatementArgument::Kind;

constexpr std::size_t kSlots = 6;
constexpr int kPlayers = 4;
const QString kBelief = QStringLiteral("SET_TOWN_BELIEF(");
const QString kConvertingBelief = QStringLiteral("SET_TOWN_BELIEF_CAP(");

// An empty owner code is storable; otherwise the code must be one of the owner codes, looked up
// for each entry of ownerNames().
bool storableOwner(QStringView code)
{
    if (code.isEmpty())
        return true;
    for (int entry = 0; entry < ownerNames().size(); ++entry) {
        if (ownerCode(entry) == code)
            return true;
    }
    return false;
}

// The spell statements that follow the town line, of the same town.
std::vector<const ScriptItem*> spellLines(const ScriptItems& items, double town)
{
    std::vector<const ScriptItem*> spells;
    // Starts right after the town line and stops at the first item that is not a two-argument
    // spell line of this town, or where items gives no item.
    for (std::size_t at = 1; const ScriptItem* line = items(at); ++at) {
        const ScriptItem& item = *line;
        if (item.name != u"CREATE_NEW_TOWN_SPELL" || item.argumentCount() != 2 || !item.has(0, Kind::Number)
            || !item.has(1, Kind::Text) || item.numberAt(0) != town)
            break;
        spells.push_back(&item);
    }
    return spells;
}

// The six spell slots from the spell codes: a level-2 spell stands after its base and
// level-one spells, a level-1 spell after its base. Returns the codes of the slots and
// how many lines they take.
std::optional<std::pair<std::array<QString, kSlots>, std::size_t>> slotsIn(const std::vector<const ScriptItem*>& lines)
{
    std::vector<QStringView> codes;
    for (const ScriptItem* line : lines)
        codes.push_back(line->argument(1));
    std::array<QString, kSlots> codesOfSlots;
    std::size_t at = 0;
    for (QString& slot : codesOfSlots) {
        // Fewer lines than six slots need make no town.
        if (at >= codes.size())
            return std::nullopt;
        std::size_t taken = 1;
        // Tries three lines first, then two, else one: with codes B, B1, B2, where B2 is level 2
        // with base B and level one B1, the slot gets B2 and takes three lines.
        if (at + 2 < codes.size() && spellLevel(codes[at + 2]) == 2 && codes[at] == baseSpellCode(codes[at + 2])
            && codes[at + 1] == levelOneSpellCode(codes[at + 2]))
            taken = 3;
        else if (at + 1 < codes.size() && spellLevel(codes[at + 1]) == 1 && codes[at] == baseSpellCode(codes[at + 1]))
            taken = 2;
        at += taken;
        slot = codes[at - 1].toString();
    }
    return std::pair{codesOfSlots, at};
}

struct Belief {
    bool converting;
    QString text;
};

// The belief line of `player`: as the program writes it, whatever was typed into the box,
// or as the game's grammar reads it.
std::optional<Belief> beliefOf(const ScriptItem& item, int player, double town)
{
    const QString code = ownerCode(player);
    for (const QString& header : {kBelief, kConvertingBelief}) {
        // The program's own layout is tried first, so a typed belief the grammar cannot read, such
        // as 1,5, is still taken as text; the town is compared by value and the code must be this
        // player's.
        if (const auto parts = partsBetween(item.text, {header, u", \"", u"\", ", u")"});
            parts && readNumber((*parts)[0]) == town && (*parts)[1] == code)
            return Belief{header == kConvertingBelief, (*parts)[2].toString()};
    }
    if ((item.name != u"SET_TOWN_BELIEF" && item.name != u"SET_TOWN_BELIEF_CAP") || item.argumentCount() != 3
        || !item.has(0, Kind::Number) || item.numberAt(0) != town || !item.has(1, Kind::Text)
        || item.argument(1) != code)
        return std::nullopt;
    // Failing the layout, the grammar must find the town and the player's code; the third argument
    // may be of any kind and is kept as its token.
    return Belief{item.name == u"SET_TOWN_BELIEF_CAP", item.parsed->token(item.text, 2).toString()};
}

// The owner box: every player but the owner still converts the village; with "keiner"
// every player does, with a text that names no owner none does.
std::optional<QString> ownerText(const std::array<Belief, kPlayers>& beliefs)
{
    // Example: if only player 3 writes SET_TOWN_BELIEF and the others SET_TOWN_BELIEF_CAP, owning
    // is 1 and the box gets ownerNames()[3]; two or three owners give no box.
    const auto owning = std::count_if(beliefs.begin(), beliefs.end(), [](const Belief& b) { return !b.converting; });
    if (owning == kPlayers)
        return QString();
    if (owning == 0)
        return ownerNames()[0];
    if (owning != 1)
        return std::nullopt;
    return ownerNames()[std::find_if(beliefs.begin(), beliefs.end(), [](const Belief& b) { return !b.converting; })
                        - beliefs.begin() + 1];
}

} // namespace

std::optional<TownSection> readTownSection(const ScriptItems& items)
{
    const ScriptItem& town = *items(0);
    // CREATE_TOWN(town, "x,z", "owner", 7, "tribe")
    if (town.argumentCount() != 5 || !town.has(0, Kind::Number) || !town.has(1, Kind::Text)
        || !town.has(2, Kind::Text) || !town.has(4, Kind::Text))
        return std::nullopt;
    const double number = town.numberAt(0);
    const std::optional<PositionReading> position = readPosition(town.argument(1));
    const QString owner = town.argument(2).toString();
    const QString tribe = town.argument(4).toString();
    // Town numbers are whole numbers from 0 to 32766, so the serial, one more, runs from 1 to
    // 32767; the tribe must be empty or have a name.
    if (number < 0 || number >= 32767 || number != std::floor(number) || !position || !storableOwner(owner)
        || !(tribe.isEmpty() || tribeName(tribe)))
        return std::nullopt;

    TownSection section;
    section.serial = int(number) + 1;
    section.position = *position;
    section.memory.ownerCode = owner;
    section.memory.tribeCode = tribe;
    section.texts.tribe = tribeName(tribe).value_or(QString());
    section.lines.push_back(&town);

    const std::vector<const ScriptItem*> spells = spellLines(items, number);
    const auto spellSlots = slotsIn(spells);
    if (!spellSlots)
        return std::nullopt;
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        const std::optional<QString> name = spellName(spellSlots->first[slot]);
        if (!name)
            return std::nullopt;
        section.texts.spells[slot] = *name;
        section.memory.spellCodes[slot] = spellSlots->first[slot];
    }
    // Only the lines the six slots used join the section, and the belief lines are looked for
    // right after them.
    section.lines.insert(section.lines.end(), spells.begin(), spells.begin() + qsizetype(spellSlots->second));

    std::array<Belief, kPlayers> beliefs;
    for (int player = 1; player <= kPlayers; ++player) {
        // Player p's belief is item (lines the slots used) + p: with six one-line spells the
        // beliefs are items 7 to 10.
        const ScriptItem* const item = items(spellSlots->second + std::size_t(player));
        if (!item)
            return std::nullopt;
        const ScriptItem& line = *item;
        const std::optional<Belief> belief = beliefOf(line, player, number);
        if (!belief)
            return std::nullopt;
        beliefs[std::size_t(player - 1)] = *belief;
        section.texts.beliefs[std::size_t(player - 1)] = belief->text;
        section.lines.push_back(&line);
    }
    const std::optional<QString> ownerBox = ownerText(beliefs);
    if (!ownerBox)
        return std::nullopt;
    section.texts.owner = *ownerBox;
    return section;
}

bool writesAgain(const TownSection& section, const StoreBatch& batch)
{
    // The keys of each slot: the spell, its base, its level one.
    static constexpr QStringView kSpellKeys[kSlots][3] = {
        {u"Spell1code", u"Spell1bucode", u"Spell1bu2code"}, {u"Spell2code", u"Spell2bucode", u"Spell2bu2code"},
        {u"Spell3code", u"Spell3bucode", u"Spell3bu2code"}, {u"Spell4code", u"Spell4bucode", u"Spell4bu2code"},
        {u"Spell5code", u"Spell5bucode", u"Spell5bu2code"}, {u"Spell6code", u"Spell6bucode", u"Spell6bu2code"},
    };
    static constexpr QStringView kBeliefKeys[kPlayers] = {u"Bel1code", u"Bel2code", u"Bel3code", u"Bel4code"};
    // Built in the order readTownSection collects lines: the town, per slot the base when the
    // level is above 0, the level one when it is 2, then the spell, then the four beliefs; the
    // levels come from the section's spell codes.
    QStringList written = {batch.value(u"Centercode")};
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        const int level = spellLevel(section.memory.spellCodes[slot]);
        if (level > 0)
            written << batch.value(kSpellKeys[slot][1]);
        if (level == 2)
            written << batch.value(kSpellKeys[slot][2]);
        written << batch.value(kSpellKeys[slot][0]);
    }
    for (QStringView key : kBeliefKeys)
        written << batch.value(key);
    // A different count means the section would be written with more or fewer lines than were
    // read.
    if (written.size() != qsizetype(section.lines.size()))
        return false;
    // The town line's position is compared by the caller.
    if (!section.lines.front()->says(written.front(), {1}))
        return false;
    for (qsizetype i = 1; i < written.size(); ++i) {
        if (!section.lines[std::size_t(i)]->says(written[i]))
            return false;
    }
    return true;
}
