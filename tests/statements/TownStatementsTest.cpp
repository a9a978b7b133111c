/*
 * Checks confirmTown, which turns a village centre's boxes (owner, tribe, six spell slots, four
 * belief values) and the memory of the previous confirmation into an ordered batch of writes for
 * the centre's section, plus a new memory. Owner, tribe and spell names map to codes through
 * tables. A name the tables do not know keeps the code remembered from before. Every statement
 * carries the town number that townNumberText derives from the section name. Two helpers build
 * default boxes and pick one key's value out of a batch.
 */
#include "statements/TownStatements.h"

#include <gtest/gtest.h>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Game position of a record at map-view (100, 100) with no scroll: "1754.28,3191.23".
const float kGameX = float(1654.28592145623 + 100);
// At map view (100, 100) with no scroll, x is the offset plus 100 and z is the offset plus 1521
// minus 100. Both give 1754.28… and 3191.23…, the same position text the statements show.
const float kGameZ = float(1770.2320835773 + 1521 - 100);

// Only the first spell slot is set; the other five are "keiner", and all four beliefs are "0"
// unless given.
TownTexts boxes(const QString& owner, const QString& tribe, const QString& firstSpell,
                std::array<QString, 4> beliefs = {"0", "0", "0", "0"})
{
    return {owner, tribe, {firstSpell, "keiner", "keiner", "keiner", "keiner", "keiner"}, beliefs};
}

// The last entry with the key wins. The result is nullopt when no entry has the key, so tests can
// tell an absent key from one written as "".
std::optional<QString> valueOf(const StoreBatch& batch, const QString& key)
{
    std::optional<QString> value;
    for (const StoreBatch::Entry& entry : batch.entries()) {
        if (entry.key == key)
            value = entry.value;
    }
    return value;
}

// A centre owned by Player2 with a level-two storm spell in slot 1 writes 31 entries in this
// order. Centercode and Rasse come first, then six SpellNcode statements. Next come the companions
// of each slot: Spell1bu2code appears only because slot 1 holds a level-two spell. Then come four
// BelNcode statements, then the box texts as typed. The owner's own slot gets SET_TOWN_BELIEF and
// the others get SET_TOWN_BELIEF_CAP. The memory keeps the owner code, the tribe code and six
// spell codes for the next confirmation.
TEST(TownStatements, FirstVillageCentreInOrder)
{
    const TownConfirmation c = confirmTown(boxes("Player2", "Wikinger", "Sturm Stufe 2", {"0", "100", "0", "0"}),
                                           TownMemory{}, "DorfZ 1", kGameX, kGameZ);
    const std::vector<std::pair<QString, QString>> expected = {
        {"Centercode", R"(CREATE_TOWN( 0, "1754.28,3191.23", "PLAYER_TWO", 7, "NORSE"))"},
        {"Rasse", "NORSE"},
        {"Spell1code", R"(CREATE_NEW_TOWN_SPELL( 0, "STORM_PU2"))"},
        {"Spell2code", R"(CREATE_NEW_TOWN_SPELL( 0, ""))"},
        {"Spell3code", R"(CREATE_NEW_TOWN_SPELL( 0, ""))"},
        {"Spell4code", R"(CREATE_NEW_TOWN_SPELL( 0, ""))"},
        {"Spell5code", R"(CREATE_NEW_TOWN_SPELL( 0, ""))"},
        {"Spell6code", R"(CREATE_NEW_TOWN_SPELL( 0, ""))"},
        {"Spell1bucode", R"(CREATE_NEW_TOWN_SPELL( 0, "STORM"))"},
        {"Spell1bu2code", R"(CREATE_NEW_TOWN_SPELL( 0, "STORM_PU1"))"},
        {"Spell2bucode", ""},
        {"Spell3bucode", ""},
        {"Spell4bucode", ""},
        {"Spell5bucode", ""},
        {"Spell6bucode", ""},
        {"Bel1code", R"(SET_TOWN_BELIEF_CAP( 0, "PLAYER_ONE", 0))"},
        {"Bel2code", R"(SET_TOWN_BELIEF( 0, "PLAYER_TWO", 100))"},
        {"Bel3code", R"(SET_TOWN_BELIEF_CAP( 0, "PLAYER_THREE", 0))"},
        {"Bel4code", R"(SET_TOWN_BELIEF_CAP( 0, "PLAYER_FOUR", 0))"},
        {"bes", "Player2"},
        {"stamm", "Wikinger"},
        {"mag1", "Sturm Stufe 2"},
        {"mag2", "keiner"},
        {"mag3", "keiner"},
        {"mag4", "keiner"},
        {"mag5", "keiner"},
        {"mag6", "keiner"},
        {"glauben_plyr1", "0"},
        {"glauben_plyr2", "100"},
        {"glauben_plyr3", "0"},
        {"glauben_plyr4", "0"},
    };
    const auto& entries = c.batch.entries();
    // The size is asserted first so that the index loop never reads past the end of the batch.
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(entries[i].section, "DorfZ 1") << i;
        EXPECT_EQ(entries[i].key, expected[i].first) << i;
        EXPECT_EQ(entries[i].value, expected[i].second) << expected[i].first.toStdString();
    }
    EXPECT_EQ(c.memory, (TownMemory{"PLAYER_TWO", "NORSE", {"STORM_PU2", "", "", "", "", ""}}));
}

// "keiner" gives NEUTRAL and caps belief for all four players, whatever was remembered. "Player4"
// gives PLAYER_FOUR and lifts the cap only for slot 4. An owner text outside the table, such as ""
// or the lowercase "player1", keeps the remembered code, even an empty one, and gives every player
// SET_TOWN_BELIEF. The bes box always stores the text as typed.
TEST(TownStatements, OwnerGivesCodeAndBeliefHeaders)
{
    const struct {
        const char* owner;
        const char* ownerBefore;
        const char* town;
        std::array<const char*, 4> beliefs;
    } cases[] = {
        {"keiner", "",
         R"(CREATE_TOWN( 0, "1754.28,3191.23", "NEUTRAL", 7, "CELTIC"))",
         {R"(SET_TOWN_BELIEF_CAP( 0, "PLAYER_ONE", 0))", R"(SET_TOWN_BELIEF_CAP( 0, "PLAYER_TWO", 0))",
          R"(SET_TOWN_BELIEF_CAP( 0, "PLAYER_THREE", 0))", R"(SET_TOWN_BELIEF_CAP( 0, "PLAYER_FOUR", 0))"}},
        {"Player4", "NEUTRAL",
         R"(CREATE_TOWN( 0, "1754.28,3191.23", "PLAYER_FOUR", 7, "CELTIC"))",
         {R"(SET_TOWN_BELIEF_CAP( 0, "PLAYER_ONE", 0))", R"(SET_TOWN_BELIEF_CAP( 0, "PLAYER_TWO", 0))",
          R"(SET_TOWN_BELIEF_CAP( 0, "PLAYER_THREE", 0))", R"(SET_TOWN_BELIEF( 0, "PLAYER_FOUR", 0))"}},
        // No owner named: the previous centre's owner code, and no player converts.
        {"", "PLAYER_TWO",
         R"(CREATE_TOWN( 0, "1754.28,3191.23", "PLAYER_TWO", 7, "CELTIC"))",
         {R"(SET_TOWN_BELIEF( 0, "PLAYER_ONE", 0))", R"(SET_TOWN_BELIEF( 0, "PLAYER_TWO", 0))",
          R"(SET_TOWN_BELIEF( 0, "PLAYER_THREE", 0))", R"(SET_TOWN_BELIEF( 0, "PLAYER_FOUR", 0))"}},
        {"", "",
         R"(CREATE_TOWN( 0, "1754.28,3191.23", "", 7, "CELTIC"))",
         {R"(SET_TOWN_BELIEF( 0, "PLAYER_ONE", 0))", R"(SET_TOWN_BELIEF( 0, "PLAYER_TWO", 0))",
          R"(SET_TOWN_BELIEF( 0, "PLAYER_THREE", 0))", R"(SET_TOWN_BELIEF( 0, "PLAYER_FOUR", 0))"}},
        {"player1", "PLAYER_THREE",
         R"(CREATE_TOWN( 0, "1754.28,3191.23", "PLAYER_THREE", 7, "CELTIC"))",
         {R"(SET_TOWN_BELIEF( 0, "PLAYER_ONE", 0))", R"(SET_TOWN_BELIEF( 0, "PLAYER_TWO", 0))",
          R"(SET_TOWN_BELIEF( 0, "PLAYER_THREE", 0))", R"(SET_TOWN_BELIEF( 0, "PLAYER_FOUR", 0))"}},
    };
    for (const auto& c : cases) {
        // Only the owner code is remembered here; tribe and spells come from known names
        // ("Kelten", "keiner"), so the empty memory for them does not matter.
        TownMemory before;
        before.ownerCode = c.ownerBefore;
        const TownConfirmation confirmation =
            confirmTown(boxes(c.owner, "Kelten", "keiner"), before, "DorfZ 1", kGameX, kGameZ);
        EXPECT_EQ(valueOf(confirmation.batch, "Centercode"), QString(c.town)) << c.owner;
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(valueOf(confirmation.batch, QString("Bel%1code").arg(k + 1)), QString(c.beliefs[k]))
                << c.owner << " player " << k + 1;
        }
        EXPECT_EQ(valueOf(confirmation.batch, "bes"), QString(c.owner));
    }
}

// Slot 3 (index 2) is tested. A "Stufe 2" spell writes its code plus a base companion (bucode) and
// a level-one companion (bu2code). A "Stufe 1" spell writes only the base companion, and a spell
// without a level writes "" as its base and no bu2code key. "keiner" empties the code and its
// memory. Text outside the table, such as "Sturm " with a trailing blank or "", keeps the
// remembered code together with the companions derived from it: STORM_PU2 gives STORM and
// STORM_PU1.
TEST(TownStatements, SpellSlotAndItsCompanions)
{
    const struct {
        const char* text;
        const char* codeBefore;
        const char* spell;
        const char* base;
        const char* levelOne; // nullptr: the key is not written
        const char* remembered;
    } cases[] = {
        {"Feuerball Stufe 2", "", R"(CREATE_NEW_TOWN_SPELL( 0, "Fire_PU2"))", R"(CREATE_NEW_TOWN_SPELL( 0, "Fire"))",
         R"(CREATE_NEW_TOWN_SPELL( 0, "Fire_PU1"))", "Fire_PU2"},
        {"Eis", "", R"(CREATE_NEW_TOWN_SPELL( 0, "CREATURE_SPELL_FREEZE"))", "", nullptr, "CREATURE_SPELL_FREEZE"},
        {"Heilung Stufe 1", "", R"(CREATE_NEW_TOWN_SPELL( 0, "HEAL_PU1"))", R"(CREATE_NEW_TOWN_SPELL( 0, "HEAL"))",
         nullptr, "HEAL_PU1"},
        {"Holz", "STORM_PU2", R"(CREATE_NEW_TOWN_SPELL( 0, "WOOD"))", "", nullptr, "WOOD"},
        {"keiner", "WOOD", R"(CREATE_NEW_TOWN_SPELL( 0, ""))", "", nullptr, ""},
        // Names no spell: the slot keeps its code from the last confirmation.
        {"Sturm ", "STORM_PU2", R"(CREATE_NEW_TOWN_SPELL( 0, "STORM_PU2"))", R"(CREATE_NEW_TOWN_SPELL( 0, "STORM"))",
         R"(CREATE_NEW_TOWN_SPELL( 0, "STORM_PU1"))", "STORM_PU2"},
        {"", "FOOD", R"(CREATE_NEW_TOWN_SPELL( 0, "FOOD"))", "", nullptr, "FOOD"},
    };
    for (const auto& c : cases) {
        TownTexts texts = boxes("keiner", "Kelten", "keiner");
        texts.spells[2] = c.text;
        TownMemory before;
        before.spellCodes[2] = c.codeBefore;
        const TownConfirmation confirmation = confirmTown(texts, before, "DorfZ 1", kGameX, kGameZ);
        EXPECT_EQ(valueOf(confirmation.batch, "Spell3code"), QString(c.spell)) << c.text;
        EXPECT_EQ(valueOf(confirmation.batch, "Spell3bucode"), QString(c.base)) << c.text;
        // A null pointer in the table becomes nullopt, so this check demands that the key is
        // absent, not merely empty.
        const std::optional<QString> levelOne =
            c.levelOne ? std::optional<QString>(c.levelOne) : std::nullopt;
        EXPECT_EQ(valueOf(confirmation.batch, "Spell3bu2code"), levelOne) << c.text;
        EXPECT_EQ(confirmation.memory.spellCodes[2], QString(c.remembered)) << c.text;
        EXPECT_EQ(valueOf(confirmation.batch, "mag3"), QString(c.text)) << c.text;
    }
}

// Tribe names match case-sensitively: "kelten" is unknown, so the remembered code (NORSE, or "")
// goes into Rasse, into Centercode and into the new memory. A known name overrides the memory.
TEST(TownStatements, TribeNotInTheTableKeepsTheEarlierCode)
{
    const struct {
        const char* tribe;
        const char* codeBefore;
        const char* code;
    } cases[] = {
        {"kelten", "NORSE", "NORSE"},
        {"kelten", "", ""},
        {"Ägypter", "NORSE", "EGYPTIAN"},
        {"Kelten", "NORSE", "CELTIC"},
    };
    for (const auto& c : cases) {
        TownMemory before;
        before.tribeCode = c.codeBefore;
        const TownConfirmation confirmation =
            confirmTown(boxes("Player1", c.tribe, "keiner"), before, "DorfZ 1", kGameX, kGameZ);
        EXPECT_EQ(valueOf(confirmation.batch, "Rasse"), QString(c.code)) << c.tribe;
        EXPECT_EQ(valueOf(confirmation.batch, "Centercode"),
                  QString(R"(CREATE_TOWN( 0, "1754.28,3191.23", "PLAYER_ONE", 7, "%1"))").arg(c.code))
            << c.tribe;
        EXPECT_EQ(valueOf(confirmation.batch, "stamm"), QString(c.tribe));
        EXPECT_EQ(confirmation.memory.tribeCode, QString(c.code)) << c.tribe;
    }
}

// The serial after the section name's blank, minus one, comes back with a leading blank: "DorfZ
// 11" gives " 10". Spell statements place it after "(" as "( 10,", and belief statements do the
// same. Every entry of the batch goes into the section named by the centre.
TEST(TownStatements, TownNumberIsTheSerialMinusOne)
{
    const struct {
        const char* centre;
        const char* town;
        const char* spell;
    } cases[] = {
        {"DorfZ 1", " 0", R"(CREATE_NEW_TOWN_SPELL( 0, ""))"},
        {"DorfZ 2", " 1", R"(CREATE_NEW_TOWN_SPELL( 1, ""))"},
        {"DorfZ 10", " 9", R"(CREATE_NEW_TOWN_SPELL( 9, ""))"},
        {"DorfZ 11", " 10", R"(CREATE_NEW_TOWN_SPELL( 10, ""))"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(townNumberText(QString(c.centre)), QString(c.town)) << c.centre;
        const TownConfirmation confirmation =
            confirmTown(boxes("Player1", "Kelten", "keiner"), TownMemory{}, c.centre, kGameX, kGameZ);
        EXPECT_EQ(valueOf(confirmation.batch, "Spell1code"), QString(c.spell)) << c.centre;
        EXPECT_EQ(valueOf(confirmation.batch, "Bel1code"),
                  QString(R"(SET_TOWN_BELIEF(%1, "PLAYER_ONE", 0))").arg(c.town))
            << c.centre;
        for (const StoreBatch::Entry& entry : confirmation.batch.entries())
            EXPECT_EQ(entry.section, QString(c.centre)) << entry.key.toStdString();
    }
}

// Belief texts are not parsed. "" leaves the last argument empty, " 5" keeps its blank and so
// shows two blanks after the comma, and "viel" and "-3" go in verbatim. Only the owner's slot 1 is
// uncapped, and the glauben boxes store the same raw texts.
TEST(TownStatements, BeliefTextsGoInAsTyped)
{
    const TownConfirmation c = confirmTown(boxes("Player1", "Kelten", "keiner", {"", "viel", " 5", "-3"}),
                                           TownMemory{}, "DorfZ 1", kGameX, kGameZ);
    EXPECT_EQ(valueOf(c.batch, "Bel1code"), QString(R"(SET_TOWN_BELIEF( 0, "PLAYER_ONE", ))"));
    EXPECT_EQ(valueOf(c.batch, "Bel2code"), QString(R"(SET_TOWN_BELIEF_CAP( 0, "PLAYER_TWO", viel))"));
    EXPECT_EQ(valueOf(c.batch, "Bel3code"), QString(R"(SET_TOWN_BELIEF_CAP( 0, "PLAYER_THREE",  5))"));
    EXPECT_EQ(valueOf(c.batch, "Bel4code"), QString(R"(SET_TOWN_BELIEF_CAP( 0, "PLAYER_FOUR", -3))"));
    EXPECT_EQ(valueOf(c.batch, "glauben_plyr1"), QString(""));
    EXPECT_EQ(valueOf(c.batch, "glauben_plyr3"), QString(" 5"));
}

} // namespace
