/*
 * Tests confirmDispenser through the fixture's confirm helper, which passes the dispenser's name,
 * game position, object table and document entries. An accepted confirmation writes the statement
 * under homezeile and the typed centre under c1. A refused one writes nothing and returns the
 * memory unchanged. DispenserMemory holds the spell code, the matched centre's record index and
 * the digit count of its number, so a later confirmation can fall back on them.
 */
#include "document/MapDocument.h"
#include "model/TypeKey.h"
#include "statements/DispenserStatement.h"
#include "support/DocumentFixture.h"

namespace {

// Eleven village centres after the first citadel; "DorfZ 1" and "DorfZ 10" are
// confirmed, the others never were. The dispenser stands at map-view (100, 100),
// game position "1754.28,3191.23".
class DispenserStatementTest : public DocumentFixture {
protected:
    DispenserStatementTest()
    {
        place(TypeKey::Zitadelle, 10, 10);
        for (int serial = 1; serial <= 11; ++serial)
            place(TypeKey::DorfZ, qint16(20 * serial), 300);
        dispenser = place(TypeKey::WSpender, 100, 100);
        EXPECT_TRUE(store->write("DorfZ 1", "Rasse", "CELTIC").ok());
        EXPECT_TRUE(store->write("DorfZ 10", "Rasse", "NORSE").ok());
    }

    // State and entries are read on every call, so the constructor's Rasse writes are visible.
    DispenserConfirmation confirm(const DispenserTexts& texts, const DispenserMemory& before = {})
    {
        SharedState& state = document.state();
        return confirmDispenser(texts, before, state.objects()[dispenser].name, state.gameX(dispenser),
                                state.gameZ(dispenser), state.objects(), document.entries());
    }

    // Set from place(); the citadel is record 1 and the centres records 2 to 12.
    int dispenser = 0;
};

TEST_F(DispenserStatementTest, StatementOfTheChosenCentre)
{
    // Spell texts map to codes (Feuerball FIRE, "Feuerball Stufe 2" Fire_PU2, Eis
    // CREATURE_SPELL_FREEZE), and with empty memory "keiner" leaves the code slot empty. The first
    // argument is the centre number minus one, and the time text goes in unchecked, as "bald"
    // shows. centreIndex is the matched record, here the number plus one, and digitCount counts
    // the number's digits: 1 for "1", 2 for "10" and "11".
    const struct {
        const char* spell;
        const char* centre;
        const char* time;
        const char* statement;
        int centreIndex;
        int digitCount;
    } cases[] = {
        {"Feuerball", "Dorfzentrum 1", "600",
         R"(CREATE_SPELL_DISPENCER(0, "1754.28,3191.23", "CELTIC_ABODE_SPELL_DISPENSER", FIRE, 0.000000, 1.000000, 600))",
         2, 1},
        {"Feuerball Stufe 2", "Dorfzentrum 10", "1200",
         R"(CREATE_SPELL_DISPENCER(9, "1754.28,3191.23", "NORSE_ABODE_SPELL_DISPENSER", Fire_PU2, 0.000000, 1.000000, 1200))",
         11, 2},
        {"keiner", "Dorfzentrum 1", "600",
         R"(CREATE_SPELL_DISPENCER(0, "1754.28,3191.23", "CELTIC_ABODE_SPELL_DISPENSER", , 0.000000, 1.000000, 600))",
         2, 1},
        {"Eis", "Dorfzentrum 1", "600",
         R"(CREATE_SPELL_DISPENCER(0, "1754.28,3191.23", "CELTIC_ABODE_SPELL_DISPENSER", CREATURE_SPELL_FREEZE, 0.000000, 1.000000, 600))",
         2, 1},
        // Never confirmed in its own editor: no tribe.
        {"Sturm", "Dorfzentrum 2", "600",
         R"(CREATE_SPELL_DISPENCER(1, "1754.28,3191.23", "_ABODE_SPELL_DISPENSER", STORM, 0.000000, 1.000000, 600))",
         3, 1},
        {"Holz", "Dorfzentrum 11", "bald",
         R"(CREATE_SPELL_DISPENCER(10, "1754.28,3191.23", "_ABODE_SPELL_DISPENSER", WOOD, 0.000000, 1.000000, bald))",
         12, 2},
    };
    for (const auto& c : cases) {
        const DispenserConfirmation confirmation = confirm({c.spell, c.centre, c.time});
        EXPECT_EQ(confirmation.refusal, QString()) << c.centre;
        const auto& entries = confirmation.batch.entries();
        ASSERT_EQ(entries.size(), 2u) << c.centre;
        EXPECT_EQ(entries[0].section, "WSpender 1");
        EXPECT_EQ(entries[0].key, "homezeile");
        EXPECT_EQ(entries[0].value, QString(c.statement)) << c.spell << " " << c.centre;
        EXPECT_EQ(entries[1].section, "WSpender 1");
        EXPECT_EQ(entries[1].key, "c1");
        EXPECT_EQ(entries[1].value, QString(c.centre));
        EXPECT_EQ(confirmation.memory.centreIndex, c.centreIndex) << c.centre;
        EXPECT_EQ(confirmation.memory.digitCount, c.digitCount) << c.centre;
    }
}

TEST_F(DispenserStatementTest, SpellNamingNothingKeepsTheRememberedCode)
{
    // A text that matches no spell, whether by case, a trailing blank or entirely, keeps the
    // remembered code, which memory hands back again.
    const char* const texts[] = {"", "feuerball", "Feuerball ", "Zauber"};
    for (const char* text : texts) {
        const DispenserConfirmation confirmation =
            confirm({text, "Dorfzentrum 1", "600"}, DispenserMemory{"HEAL_PU1", 0, 0});
        EXPECT_EQ(confirmation.memory.spellCode, "HEAL_PU1") << text;
        EXPECT_EQ(confirmation.batch.entries().at(0).value,
                  QString(R"(CREATE_SPELL_DISPENCER(0, "1754.28,3191.23", "CELTIC_ABODE_SPELL_DISPENSER", HEAL_PU1, 0.000000, 1.000000, 600))"))
            << text;
    }
}

// Only eleven centres exist, so "Dorfzentrum 12" is not placed. "dorfzentrum 1" and the two-blank
// form miss the name "DorfZ 1". Each refusal leaves the memory exactly as passed in.
TEST_F(DispenserStatementTest, CentreThatNamesNoPlacedCentreIsRefused)
{
    const char* kNoNumber = "Im Feld „Welchem Dorfzentrum zugehörig?“ steht nach „Dorfzentrum“ keine Nummer. "
                            "Bitte ein Dorfzentrum aus der Liste wählen.";
    const struct {
        const char* centre;
        const char* refusal;
    } cases[] = {
        {"", kNoNumber},
        {"Dorfzentrum", kNoNumber},
        {"Dorfzentrum ", kNoNumber},
        {"Dorfzentrum x", kNoNumber},
        {"Dorfzentrum 12", "„Dorfzentrum 12“ ist kein gesetztes Dorfzentrum. Bitte im Feld „Welchem Dorfzentrum zugehörig?“ ein Dorfzentrum aus der Liste wählen."},
        {"dorfzentrum 1", "„dorfzentrum 1“ ist kein gesetztes Dorfzentrum. Bitte im Feld „Welchem Dorfzentrum zugehörig?“ ein Dorfzentrum aus der Liste wählen."},
        {"Dorfzentrum  1", "„Dorfzentrum  1“ ist kein gesetztes Dorfzentrum. Bitte im Feld „Welchem Dorfzentrum zugehörig?“ ein Dorfzentrum aus der Liste wählen."},
    };
    const DispenserMemory before{"FIRE", 0, 0};
    for (const auto& c : cases) {
        const DispenserConfirmation confirmation = confirm({"Sturm", c.centre, "600"}, before);
        EXPECT_EQ(confirmation.refusal, QString(c.refusal)) << c.centre;
        EXPECT_TRUE(confirmation.batch.isEmpty()) << c.centre;
        EXPECT_EQ(confirmation.memory, before) << c.centre;
    }
}

TEST_F(DispenserStatementTest, UnmatchedCentreAfterAnEarlierMatchKeepsThatCentre)
{
    // "DorfZ 1" (record 2) matched before: its tribe stays, the number is the one typed.
    const DispenserMemory before{"FIRE", 2, 1};
    // The memory then takes the new spell code STORM and the typed number's digit count 2, but
    // keeps record 2 as the centre.
    const DispenserConfirmation confirmation = confirm({"Sturm", "Dorfzentrum 12", "600"}, before);
    EXPECT_EQ(confirmation.refusal, QString());
    EXPECT_EQ(confirmation.batch.entries().at(0).value,
              QString(R"(CREATE_SPELL_DISPENCER(11, "1754.28,3191.23", "CELTIC_ABODE_SPELL_DISPENSER", STORM, 0.000000, 1.000000, 600))"));
    EXPECT_EQ(confirmation.memory, (DispenserMemory{"STORM", 2, 2}));

    // No number after the twelfth character is refused all the same.
    EXPECT_FALSE(confirm({"Sturm", "Dorfzentrum", "600"}, before).refusal.isEmpty());
}

} // namespace
