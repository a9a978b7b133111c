/*
 * Exercises the confirm functions that turn editor field texts into game statements for citadels,
 * storage pits and workshops, villagers and abodes. Each call returns either a refusal text with
 * an empty batch, or a StoreBatch of writes that writes() flattens to "section|key=value" strings,
 * compared in order. Objects come from DocumentFixture::place, whose returned index feeds x() and
 * z(). A centre's tribe code is its "Rasse" entry, written straight to the store and read back
 * through MapEntries. The memory structs passed in and returned carry values into the next
 * confirmation when a text matches nothing.
 */
#include "document/MapEntries.h"
#include "model/TypeKey.h"
#include "statements/AbodeStatement.h"
#include "statements/CitadelStatements.h"
#include "statements/StockStatement.h"
#include "statements/VillagerStatement.h"
#include "support/BatchWrites.h"
#include "support/DocumentFixture.h"

#include <gtest/gtest.h>

namespace {

// Returns the value of the first entry with this key, in whatever section. A missing key adds a
// non-fatal failure and returns an empty string, so the caller's comparison also fails rather than
// the test stopping.
QString valueOf(const StoreBatch& batch, const QString& key)
{
    for (const StoreBatch::Entry& entry : batch.entries()) {
        if (entry.key == key)
            return entry.value;
    }
    ADD_FAILURE() << "no write of " << key.toStdString();
    return {};
}

// x and z give the game coordinates of the object at an index returned by place(). View (100, 100)
// becomes "1754.28,3191.23", which is why most statements below share that text.
class BuildingStatementsTest : public DocumentFixture {
protected:
    float x(int index) { return state().gameX(index); }
    float z(int index) { return state().gameZ(index); }
};

// playerDigit keeps only the first character after "Zitadelle ", so "Zitadelle 12" gives "1" and
// "Zitadelle 57" gives "5", and the question repeats that digit. The 17 list names are what the
// creature numbers below are counted from.
TEST(CitadelStatements, PlayerDigitAndQuestion)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Zitadelle 1", "1"}, {"Zitadelle 2", "2"}, {"Zitadelle 4", "4"}, {"Zitadelle 12", "1"}, {"Zitadelle 57", "5"}};
    for (const auto& [name, digit] : cases) {
        EXPECT_EQ(playerDigit(QString(name)), QString(digit)) << name;
        EXPECT_EQ(creatureQuestion(QString(name)), QString("Welche Kreatur für Spieler ") + digit + "???") << name;
    }
    EXPECT_EQ(creatureList().size(), 17);
    EXPECT_EQ(creatureList().first(), "Affe");
    EXPECT_EQ(creatureList().at(7), "Schidkröte");
    EXPECT_EQ(creatureList().last(), "Gorilla");
}

TEST_F(BuildingStatementsTest, CitadelStatementsByCreatureAndPlayer)
{
    // The second citadel, at (100, 100), is record 2, whose position every case passes in.
    place(TypeKey::Zitadelle, 0, 0);
    place(TypeKey::Zitadelle, 100, 100);
    // The creature number is the name's zero-based place in creatureList (Wolf 4, Schidkröte 7,
    // Eisbär 10, Gorilla 16), and lookup is case-sensitive. The file size text is the player digit
    // times four: digit 2 gives " 8, 8" and digit 5 gives " 20, 20". Digits 1 to 4 name the
    // player. Digit 5, and a name such as "wolf", take the remembered player or number instead.
    // With empty memory, Elefant in "Zitadelle 5" leaves both the number and the player empty.
    const struct {
        const char* section;
        const char* creature;
        CitadelMemory before;
        const char* creatureStatement;
        const char* citadelStatement;
    } cases[] = {
        {"Zitadelle 2", "Wolf", {},
         R"(CREATE_CREATURE_FROM_FILE("player_two", 4, "ComputerControlledCreature", " 8, 8"))",
         R"(CREATE_CITADEL("1754.28,3191.23", 0, "player_two", 1745, 1000))"},
        {"Zitadelle 2", "", {"3", "player_four"},
         R"(CREATE_CREATURE_FROM_FILE("player_two", 79, "ComputerControlledCreature", " 8, 8"))",
         R"(CREATE_CITADEL("1754.28,3191.23", 0, "player_two", 1745, 1000))"},
        {"Zitadelle 12", "Gorilla", {},
         R"(CREATE_CREATURE_FROM_FILE("player_one", 16, "ComputerControlledCreature", " 4, 4"))",
         R"(CREATE_CITADEL("1754.28,3191.23", 0, "player_one", 1745, 1000))"},
        {"Zitadelle 3", "Schidkröte", {},
         R"(CREATE_CREATURE_FROM_FILE("player_three", 7, "ComputerControlledCreature", " 12, 12"))",
         R"(CREATE_CITADEL("1754.28,3191.23", 0, "player_three", 1745, 1000))"},
        {"Zitadelle 4", "Eisbär", {},
         R"(CREATE_CREATURE_FROM_FILE("player_four", 10, "ComputerControlledCreature", " 16, 16"))",
         R"(CREATE_CITADEL("1754.28,3191.23", 0, "player_four", 1745, 1000))"},
        // Outside the list, and a fifth citadel: the previous confirmation's number and player.
        {"Zitadelle 2", "wolf", {"5", "player_three"},
         R"(CREATE_CREATURE_FROM_FILE("player_two", 5, "ComputerControlledCreature", " 8, 8"))",
         R"(CREATE_CITADEL("1754.28,3191.23", 0, "player_two", 1745, 1000))"},
        {"Zitadelle 5", "Kuh", {"5", "player_three"},
         R"(CREATE_CREATURE_FROM_FILE("player_three", 1, "ComputerControlledCreature", " 20, 20"))",
         R"(CREATE_CITADEL("1754.28,3191.23", 0, "player_three", 1745, 1000))"},
        {"Zitadelle 5", "Elefant", {},
         R"(CREATE_CREATURE_FROM_FILE("", , "ComputerControlledCreature", " 20, 20"))",
         R"(CREATE_CITADEL("1754.28,3191.23", 0, "", 1745, 1000))"},
    };
    for (const auto& c : cases) {
        // Three writes in this order: the typed creature text, the creature statement under Zeile
        // and the citadel statement under Zeile2.
        const CitadelConfirmation done = confirmCitadel(c.section, c.creature, x(2), z(2), c.before);
        EXPECT_FALSE(done.refused());
        EXPECT_EQ(writes(done.batch), (QStringList{QString(c.section) + "|creature=" + c.creature,
                                                   QString(c.section) + "|Zeile=" + c.creatureStatement,
                                                   QString(c.section) + "|Zeile2=" + c.citadelStatement}))
            << c.section << " " << c.creature;
    }
}

TEST_F(BuildingStatementsTest, CitadelRemembersTheLastKnownNumberAndPlayer)
{
    place(TypeKey::Zitadelle, 0, 0);
    // Wolf in "Zitadelle 3" stores number "4" and "player_three". The next call uses a name and a
    // digit that both fall back, and must hand the two values back unchanged so later fallbacks
    // still have them.
    const CitadelConfirmation wolf = confirmCitadel("Zitadelle 3", "Wolf", x(1), z(1), {});
    EXPECT_EQ(wolf.memory.creatureNumber, "4");
    EXPECT_EQ(wolf.memory.playerText, "player_three");
    const CitadelConfirmation typed = confirmCitadel("Zitadelle 7", "Drache", x(1), z(1), wolf.memory);
    EXPECT_EQ(typed.memory.creatureNumber, "4");
    EXPECT_EQ(typed.memory.playerText, "player_three");
}

TEST_F(BuildingStatementsTest, StoragePitAndWorkshopStatements)
{
    // Only the citadel and the storage building are placed. The Rasse codes for centres 1, 3 and
    // 10 are written with no centre on the map, because confirmStock takes the centre only by its
    // number and the entries.
    place(TypeKey::Zitadelle, 0, 0);
    const int building = place(TypeKey::Lager, 100, 100);
    ASSERT_TRUE(store->write("DorfZ 1", "Rasse", "AZTEC").ok());
    ASSERT_TRUE(store->write("DorfZ 10", "Rasse", "NORSE").ok());
    ASSERT_TRUE(store->write("DorfZ 3", "Rasse", "CELTIC").ok());
    // The first argument is the centre number minus one ("Dorfzentrum  10" gives 9), and the type
    // is that centre's Rasse plus the kind's suffix. Amounts are parsed as numbers: "0100" prints
    // as 100, and " 2,5" as 2.5, so a leading blank is skipped and a comma serves as the decimal
    // point. A non-negative amount follows its comma after a blank and a negative one does not,
    // hence ",-5".
    const struct {
        StockKind kind;
        StockBoxes boxes;
        const char* statement;
    } cases[] = {
        {StockKind::StoragePit, {"Dorfzentrum  1", "100", "50"},
         R"(CREATE_ABODE(0, "1754.28,3191.23", "CELTIC_ABODE_STORAGE_PIT", 0, 1000, 100, 50))"},
        {StockKind::StoragePit, {"Dorfzentrum  3", "0", "0"},
         R"(CREATE_ABODE(2, "1754.28,3191.23", "CELTIC_ABODE_STORAGE_PIT", 0, 1000, 0, 0))"},
        {StockKind::StoragePit, {"Dorfzentrum  1", "-5", "0"},
         R"(CREATE_ABODE(0, "1754.28,3191.23", "CELTIC_ABODE_STORAGE_PIT", 0, 1000,-5, 0))"},
        {StockKind::StoragePit, {"Dorfzentrum  1", "0100", " 2,5"},
         R"(CREATE_ABODE(0, "1754.28,3191.23", "CELTIC_ABODE_STORAGE_PIT", 0, 1000, 100, 2.5))"},
        {StockKind::Workshop, {"Dorfzentrum  10", "7", "8"},
         R"(CREATE_ABODE(9, "1754.28,3191.23", "NORSE_ABODE_WORKSHOP", 0, 1000, 7, 8))"},
        {StockKind::Workshop, {"Dorfzentrum  1", "0", "12.5"},
         R"(CREATE_ABODE(0, "1754.28,3191.23", "AZTEC_ABODE_WORKSHOP", 0, 1000, 0, 12.5))"},
        // A centre whose editor was never confirmed has no tribe code.
        {StockKind::Workshop, {"Dorfzentrum  2", "1", "1"},
         R"(CREATE_ABODE(1, "1754.28,3191.23", "_ABODE_WORKSHOP", 0, 1000, 1, 1))"},
    };
    for (const auto& c : cases) {
        // MapEntries wraps the store as it now stands, including the Rasse writes above.
        const Confirmation done = confirmStock(c.kind, "Lager 1", c.boxes, x(building), z(building), MapEntries(*store));
        ASSERT_FALSE(done.refused()) << c.statement;
        // The amounts are stored as typed.
        EXPECT_EQ(writes(done.batch),
                  (QStringList{QString("Lager 1|Zeile=") + c.statement, "Lager 1|c1=" + c.boxes.centre,
                               "Lager 1|holz_lager=" + c.boxes.wood, "Lager 1|gerueste_lager=" + c.boxes.second}));
    }
}

// Fields are checked in the order centre, wood, second amount, so the all-empty first case reports
// only the centre. The centre needs a number after "Dorfzentrum", and each amount must parse as
// one number, so "viel", "zwei" and "1.2.3" fail. The second box's message names "Nahrung" for a
// storage pit and "Gerüste" for a workshop.
TEST_F(BuildingStatementsTest, StockRefusesWhatGivesNoNumber)
{
    place(TypeKey::Zitadelle, 0, 0);
    const QString noCentre = "Im Feld „Welchem Dorfzentrum zugehörig?“ steht nach „Dorfzentrum“ keine Nummer. "
                             "Bitte ein Dorfzentrum aus der Liste wählen.";
    const QString noWood = "Im Feld „Holz“ steht keine Zahl. Bitte eine Menge eintragen, zum Beispiel 0.";
    const QString noFood = "Im Feld „Nahrung“ steht keine Zahl. Bitte eine Menge eintragen, zum Beispiel 0.";
    const QString noScaffolds = "Im Feld „Gerüste“ steht keine Zahl. Bitte eine Menge eintragen, zum Beispiel 0.";
    const struct {
        StockKind kind;
        StockBoxes boxes;
        QString refusal;
    } cases[] = {
        {StockKind::StoragePit, {"", "", ""}, noCentre},
        {StockKind::StoragePit, {"Dorfzentrum  ", "1", "1"}, noCentre},
        {StockKind::Workshop, {"Dorfzentrum", "1", "1"}, noCentre},
        {StockKind::StoragePit, {"Dorfzentrum  x", "1", "1"}, noCentre},
        {StockKind::StoragePit, {"Dorfzentrum  1", "", "1"}, noWood},
        {StockKind::Workshop, {"Dorfzentrum  1", "viel", "1"}, noWood},
        {StockKind::StoragePit, {"Dorfzentrum  1", "1", ""}, noFood},
        {StockKind::StoragePit, {"Dorfzentrum  1", "1", "1.2.3"}, noFood},
        {StockKind::Workshop, {"Dorfzentrum  1", "1", "zwei"}, noScaffolds},
    };
    for (const auto& c : cases) {
        const Confirmation done = confirmStock(c.kind, "Lager 1", c.boxes, x(1), z(1), MapEntries(*store));
        EXPECT_EQ(done.refusal, c.refusal) << c.boxes.centre.toStdString() << "/" << c.boxes.wood.toStdString();
        // A refusal writes nothing at all.
        EXPECT_TRUE(done.batch.isEmpty());
    }
}

TEST(StockTraits, CaptionsAndNamesOfThePair)
{
    EXPECT_EQ(stockTraits(StockKind::StoragePit).windowName, "AForm2");
    EXPECT_EQ(stockTraits(StockKind::StoragePit).caption, "Eigenschaften des Lagers");
    EXPECT_EQ(stockTraits(StockKind::Workshop).windowName, "AForm3");
    EXPECT_EQ(stockTraits(StockKind::Workshop).caption, "Eigenschaften der Werkstätte");
}

// Entries count from 1 with two blanks between word and number; zero huts give an empty list.
TEST(VillagerStatement, HutEntriesHaveTwoBlanks)
{
    EXPECT_EQ(hutEntries(3), (QStringList{"Hütte  1", "Hütte  2", "Hütte  3"}));
    EXPECT_EQ(hutEntries(12).last(), "Hütte  12");
    EXPECT_TRUE(hutEntries(0).isEmpty());
}

// The hut position comes first in each statement and the villager's own position second. View
// (200, 50) becomes "1854.28,3241.23" and (0, 0) becomes "1654.28,3291.23": a step in view x adds
// the same amount to game x, and a step in view y subtracts the same amount from game z.
TEST_F(BuildingStatementsTest, VillagerStatements)
{
    // Record 1 is the citadel and records 2 to 13 are the huts, with "Hütte  12" alone at (0, 0).
    // The big hut and the villager follow.
    place(TypeKey::Zitadelle, 300, 200);
    for (int i = 1; i <= 12; ++i)
        place(TypeKey::Huette, i == 12 ? 0 : 200, i == 12 ? 0 : 50);
    place(TypeKey::GrHuette, 300, 200);
    const int villager = place(TypeKey::DorfB, 100, 100);
    // Tribe texts map to codes (Kelten CELTIC, Wikinger NORSE) and professions to suffixes (Bauer
    // FARMER, Missionar SHEPHERD, Baumeister LEADER), joined as code_suffix, and the centre field
    // plays no part. An unknown tribe keeps the remembered code, and a known profession still
    // joins it (GREEK_FISHERMAN). An unknown profession keeps the whole remembered type even
    // beside a new tribe (INDIAN_FARMER while the code becomes JAPANESE).
    const struct {
        VillagerChoice choice;
        VillagerMemory before;
        const char* statement;
        const char* tribeCode;
    } cases[] = {
        {{"Dorfzentrum  1", "Hütte  12", "Kelten", "Bauer", 35}, {},
         R"(CREATE_VILLAGER_POS("1654.28,3291.23", "1754.28,3191.23", "CELTIC_FARMER",35))", "CELTIC"},
        {{"", "Hütte  1", "Wikinger", "Missionar", 0}, {},
         R"(CREATE_VILLAGER_POS("1854.28,3241.23", "1754.28,3191.23", "NORSE_SHEPHERD",0))", "NORSE"},
        {{"", "Hütte  2", "Ägypter", "Baumeister", 100}, {},
         R"(CREATE_VILLAGER_POS("1854.28,3241.23", "1754.28,3191.23", "EGYPTIAN_LEADER",100))", "EGYPTIAN"},
        // A typed name finds the hut of that name, whatever the blanks between word and number.
        {{"", "Hütte 12", "Azteken", "Händler", 7}, {},
         R"(CREATE_VILLAGER_POS("1654.28,3291.23", "1754.28,3191.23", "AZTEC_TRADER",7))", "AZTEC"},
        {{"", "Hütte 1", "Azteken", "Händler", 8}, {},
         R"(CREATE_VILLAGER_POS("1854.28,3241.23", "1754.28,3191.23", "AZTEC_TRADER",8))", "AZTEC"},
        {{"", "Hütte   12", "Azteken", "Händler", 9}, {},
         R"(CREATE_VILLAGER_POS("1654.28,3291.23", "1754.28,3191.23", "AZTEC_TRADER",9))", "AZTEC"},
        // Texts outside the tables keep the previous tribe code and villager type.
        {{"", "Hütte  12", "kelten", "Fischer", 1}, {"GREEK", "INDIAN_FARMER"},
         R"(CREATE_VILLAGER_POS("1654.28,3291.23", "1754.28,3191.23", "GREEK_FISHERMAN",1))", "GREEK"},
        {{"", "Hütte  12", "Japaner", "Koch", 2}, {"GREEK", "INDIAN_FARMER"},
         R"(CREATE_VILLAGER_POS("1654.28,3291.23", "1754.28,3191.23", "INDIAN_FARMER",2))", "JAPANESE"},
        {{"", "Hütte  12", "", "", 3}, {},
         R"(CREATE_VILLAGER_POS("1654.28,3291.23", "1754.28,3191.23", "",3))", ""},
    };
    for (const auto& c : cases) {
        // confirmVillager gets the villager's index and the whole state and finds the chosen hut
        // there itself.
        const VillagerConfirmation done = confirmVillager(villager, c.choice, state(), c.before);
        ASSERT_FALSE(done.refused()) << c.statement;
        EXPECT_EQ(done.memory.tribeCode, c.tribeCode) << c.statement;
        const QString alter = QString::number(c.choice.age);
        EXPECT_EQ(writes(done.batch),
                  (QStringList{QString("DorfB 1|menschzeile=") + c.statement, "DorfB 1|c1=" + c.choice.centre,
                               "DorfB 1|c2=" + c.choice.hut, "DorfB 1|stamm=" + c.choice.tribe,
                               "DorfB 1|alter=" + alter, "DorfB 1|beruf=" + c.choice.profession}));
    }
}

// The deleted hut's record remains and is still found by name. The statement then carries the
// position that record now holds, printed with six significant digits like every coordinate here.
TEST_F(BuildingStatementsTest, VillagerFindsADeletedHut)
{
    place(TypeKey::Zitadelle, 300, 200);
    place(TypeKey::Huette, 0, 0);
    const int villager = place(TypeKey::DorfB, 100, 100);
    // deleteCurrent acts on the object at the mouse position; (5, 5) picks the hut placed at (0,
    // 0).
    state().mouseX = 5;
    state().mouseY = 5;
    deleteCurrent();
    const VillagerConfirmation done =
        confirmVillager(villager, {"", "Hütte  1", "Kelten", "Hausfrau", 20}, state(), {});
    EXPECT_EQ(valueOf(done.batch, "menschzeile"),
              R"(CREATE_VILLAGER_POS("101654.,96708.7", "1754.28,3191.23", "CELTIC_HOUSEWIFE",20))");
}

// One hut is placed, so "Hütte  1" is the only valid choice. Empty text, or the bare word with
// blanks, counts as no choice. Any other text that is not a placed hut's name is quoted back,
// including a leading zero, a missing blank, a trailing blank and "GrHütte 1" beside a placed big
// hut. A refusal also returns the memory it was given.
TEST_F(BuildingStatementsTest, VillagerRefusesAHutThatIsNotPlaced)
{
    place(TypeKey::Zitadelle, 0, 0);
    place(TypeKey::Huette, 0, 0);
    place(TypeKey::GrHuette, 0, 0);
    const int villager = place(TypeKey::DorfB, 100, 100);
    const QString noChoice =
        "Im Feld „Welcher Hütte zugehörig?“ ist keine Hütte gewählt. Bitte eine Hütte aus der Liste wählen.";
    const auto notPlaced = [](const char* text) {
        return QString("„") + text
            + "“ ist keine gesetzte Hütte. Bitte im Feld „Welcher Hütte zugehörig?“ eine Hütte aus der Liste wählen.";
    };
    const std::pair<const char*, QString> cases[] = {
        {"", noChoice},
        {"Hütte", noChoice},
        {"Hütte  ", noChoice},
        {"Hütte  2", notPlaced("Hütte  2")},
        {"GrHütte 1", notPlaced("GrHütte 1")},
        {" Hütte ", noChoice},
        {"Hütte 2", notPlaced("Hütte 2")},
        {"Hütte 01", notPlaced("Hütte 01")},
        {"Hütte1", notPlaced("Hütte1")},
        {"Hütte 1 ", notPlaced("Hütte 1 ")},
        {"xxxxxx1", notPlaced("xxxxxx1")},
        {"abc", notPlaced("abc")},
        {"Hütte 7x", notPlaced("Hütte 7x")},
    };
    const VillagerMemory before{"GREEK", "GREEK_FARMER"};
    for (const auto& [hut, refusal] : cases) {
        const VillagerConfirmation done = confirmVillager(villager, {"", hut, "Kelten", "Bauer", 1}, state(), before);
        EXPECT_EQ(done.refusal, refusal) << hut;
        EXPECT_TRUE(done.batch.isEmpty()) << hut;
        EXPECT_EQ(done.memory.tribeCode, "GREEK") << hut;
        EXPECT_EQ(done.memory.villagerType, "GREEK_FARMER") << hut;
    }
}

// Only the two hut kinds carry a resident warning; every other kind has an empty one.
TEST(AbodeTraits, FamilyTable)
{
    const struct {
        AbodeKind kind;
        const char* windowName;
        const char* caption;
        const char* warning;
    } cases[] = {
        {AbodeKind::Hut, "AForm7", "Eigenschaften Hütte", "ACHTUNG!!! MAXIMAL 2 BEWOHNER PRO HÜTTE!!!!!!!!!!"},
        {AbodeKind::BigHut, "AForm10", "Eigenschaften der Großen Hütte",
         "ACHTUNG!!! MAXIMAL 5 BEWOHNER PRO HÜTTE!!!!!!!!!!"},
        {AbodeKind::Graveyard, "AForm9", "Eigenschaften des Friedhofes", ""},
        {AbodeKind::Field, "AForm8", "Eigenschaften des Feldes", ""},
        {AbodeKind::Wonder, "AForm12", "Eigenschaften des Weltwunders", ""},
        {AbodeKind::Creche, "AForm13", "Eigenschaften des Kindergartens", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(abodeTraits(c.kind).windowName, c.windowName);
        EXPECT_EQ(abodeTraits(c.kind).caption, c.caption) << c.windowName;
        EXPECT_EQ(abodeTraits(c.kind).warning, c.warning) << c.windowName;
    }
}

TEST_F(BuildingStatementsTest, AbodeStatements)
{
    // The ten centres are stacked at (300, 200) as records 2 to 11, so "Dorfzentrum 10" names a
    // placed centre.
    place(TypeKey::Zitadelle, 0, 0);
    for (int i = 1; i <= 10; ++i)
        place(TypeKey::DorfZ, 300, 200);
    const int building = place(TypeKey::Huette, 100, 100);
    // The first centre is deleted: it keeps its record, name and tribe code.
    state().mouseX = 305;
    state().mouseY = 205;
    deleteCurrent();
    // With the centres stacked, the assert pins down that deleteCurrent took record 2 before the
    // cases rely on it.
    ASSERT_EQ(state().objects()[2].x, SharedState::kDeletedPosition);
    ASSERT_TRUE(store->write("DorfZ 1", "Rasse", "CELTIC").ok());
    ASSERT_TRUE(store->write("DorfZ 2", "Rasse", "NORSE").ok());
    ASSERT_TRUE(store->write("DorfZ 10", "Rasse", "TIBETAN").ok());
    // The first argument is the centre number minus one, and the type is the centre's Rasse plus a
    // suffix per kind (_ABODE_A for a hut, _ABODE_E for a big hut). A field yields
    // CREATE_NEW_TOWN_FIELD with no type, and accepts even lowercase "dorfzentrum 25".
    const struct {
        AbodeKind kind;
        const char* centre;
        const char* statement;
    } cases[] = {
        {AbodeKind::Hut, "Dorfzentrum 1", R"(CREATE_ABODE(0, "1754.28,3191.23", "CELTIC_ABODE_A", 0, 1000, 0, 0))"},
        {AbodeKind::BigHut, "Dorfzentrum 1",
         R"(CREATE_ABODE(0, "1754.28,3191.23", "CELTIC_ABODE_E", 0, 1000, 0, 0))"},
        {AbodeKind::Graveyard, "Dorfzentrum 2",
         R"(CREATE_ABODE(1, "1754.28,3191.23", "NORSE_ABODE_GRAVEYARD", 0, 1000, 0, 0))"},
        {AbodeKind::Hut, "Dorfzentrum 10",
         R"(CREATE_ABODE(9, "1754.28,3191.23", "TIBETAN_ABODE_A", 0, 1000, 0, 0))"},
        // Never confirmed: no tribe code, the bare suffix.
        {AbodeKind::BigHut, "Dorfzentrum 3", R"(CREATE_ABODE(2, "1754.28,3191.23", "_ABODE_E", 0, 1000, 0, 0))"},
        {AbodeKind::Field, "Dorfzentrum 1", R"(CREATE_NEW_TOWN_FIELD(0, "1754.28,3191.23", 0, 0.000000))"},
        {AbodeKind::Field, "Dorfzentrum 10", R"(CREATE_NEW_TOWN_FIELD(9, "1754.28,3191.23", 0, 0.000000))"},
        // The field needs no placed centre, only its number.
        {AbodeKind::Field, "dorfzentrum 25", R"(CREATE_NEW_TOWN_FIELD(24, "1754.28,3191.23", 0, 0.000000))"},
        {AbodeKind::Wonder, "Dorfzentrum 1",
         R"(CREATE_ABODE(0, "1754.28,3191.23", "CELTIC_ABODE_WONDER", 0, 1000, 0, 0))"},
        {AbodeKind::Creche, "Dorfzentrum 10",
         R"(CREATE_ABODE(9, "1754.28,3191.23", "TIBETAN_ABODE_CRECHE", 0, 1000, 0, 0))"},
    };
    for (const auto& c : cases) {
        // confirmAbode gets the object table to find the chosen centre by name, and the entries
        // for that centre's Rasse code.
        const Confirmation done =
            confirmAbode(c.kind, "Hütte 1", c.centre, x(building), z(building), state().objects(), MapEntries(*store));
        ASSERT_FALSE(done.refused()) << c.statement;
        EXPECT_EQ(writes(done.batch),
                  (QStringList{QString("Hütte 1|homezeile=") + c.statement, QString("Hütte 1|c1=") + c.centre}));
    }
}

// Kinds other than the field look the centre up by name. "dorfzentrum 1" and the two-blank
// "Dorfzentrum  1" miss the placed "DorfZ 1" and are quoted back, as is the unplaced "Dorfzentrum
// 2". A missing number gets the same message for every kind, fields included.
TEST_F(BuildingStatementsTest, AbodeRefusals)
{
    place(TypeKey::Zitadelle, 0, 0);
    place(TypeKey::DorfZ, 300, 200);
    const int building = place(TypeKey::Friedhof, 100, 100);
    ASSERT_TRUE(store->write("DorfZ 1", "Rasse", "CELTIC").ok());
    const QString noNumber = "Im Feld „Welchem Dorfzentrum zugehörig?“ steht nach „Dorfzentrum“ keine Nummer. "
                             "Bitte ein Dorfzentrum aus der Liste wählen.";
    const auto notPlaced = [](const char* text) {
        return QString("„") + text
            + "“ ist kein gesetztes Dorfzentrum. Bitte im Feld „Welchem Dorfzentrum zugehörig?“ ein Dorfzentrum "
              "aus der Liste wählen.";
    };
    const struct {
        AbodeKind kind;
        const char* centre;
        QString refusal;
    } cases[] = {
        {AbodeKind::Hut, "", noNumber},
        {AbodeKind::Field, "", noNumber},
        {AbodeKind::Field, "Dorfzentrum ", noNumber},
        {AbodeKind::Graveyard, "Dorfzentrum eins", noNumber},
        {AbodeKind::Hut, "Dorfzentrum 2", notPlaced("Dorfzentrum 2")},
        {AbodeKind::BigHut, "dorfzentrum 1", notPlaced("dorfzentrum 1")},
        {AbodeKind::Graveyard, "Dorfzentrum  1", notPlaced("Dorfzentrum  1")},
        {AbodeKind::Wonder, "Dorfzentrum", noNumber},
        {AbodeKind::Creche, "Dorfzentrum 2", notPlaced("Dorfzentrum 2")},
    };
    for (const auto& c : cases) {
        const Confirmation done =
            confirmAbode(c.kind, "Friedhof 1", c.centre, x(building), z(building), state().objects(), MapEntries(*store));
        EXPECT_EQ(done.refusal, c.refusal) << c.centre;
        EXPECT_TRUE(done.batch.isEmpty()) << c.centre;
    }
}

// Only the wonder and the crèche demand a tribe code the game knows: the unconfirmed centre 1 and
// centre 3 with lowercase "celtic" are refused, while "AFRICAN" passes. A hut puts whatever the
// entry holds, empty or not, into its type.
TEST_F(BuildingStatementsTest, WonderAndCrecheNeedACentreOfATribeTheGameKnows)
{
    place(TypeKey::Zitadelle, 0, 0);
    for (int i = 1; i <= 3; ++i)
        place(TypeKey::DorfZ, 300, 200);
    const int building = place(TypeKey::WWunder, 100, 100);
    // The first centre was never confirmed; the third holds a code of no tribe.
    ASSERT_TRUE(store->write("DorfZ 2", "Rasse", "AFRICAN").ok());
    ASSERT_TRUE(store->write("DorfZ 3", "Rasse", "celtic").ok());
    const auto noTribe = [](const char* centre) {
        return QString("„") + centre
            + "“ hat noch keinen Stamm, den das Spiel kennt. Bitte zuerst im Dorfzentrum einen Stamm wählen und mit "
              "OK bestätigen.";
    };
    const struct {
        AbodeKind kind;
        const char* centre;
        QString refusal;
        const char* statement; // when not refused
    } cases[] = {
        {AbodeKind::Wonder, "Dorfzentrum 1", noTribe("Dorfzentrum 1"), nullptr},
        {AbodeKind::Creche, "Dorfzentrum 1", noTribe("Dorfzentrum 1"), nullptr},
        {AbodeKind::Wonder, "Dorfzentrum 3", noTribe("Dorfzentrum 3"), nullptr},
        {AbodeKind::Creche, "Dorfzentrum 2", {},
         R"(CREATE_ABODE(1, "1754.28,3191.23", "AFRICAN_ABODE_CRECHE", 0, 1000, 0, 0))"},
        // A hut keeps taking what the centre holds.
        {AbodeKind::Hut, "Dorfzentrum 1", {}, R"(CREATE_ABODE(0, "1754.28,3191.23", "_ABODE_A", 0, 1000, 0, 0))"},
        {AbodeKind::Hut, "Dorfzentrum 3", {},
         R"(CREATE_ABODE(2, "1754.28,3191.23", "celtic_ABODE_A", 0, 1000, 0, 0))"},
    };
    for (const auto& c : cases) {
        const Confirmation done = confirmAbode(c.kind, "WWunder 1", c.centre, x(building), z(building),
                                               state().objects(), MapEntries(*store));
        EXPECT_EQ(done.refusal, c.refusal) << c.centre;
        // Accepted cases look their statement up by key; refused ones must leave the batch empty.
        if (c.statement)
            EXPECT_EQ(valueOf(done.batch, "homezeile"), c.statement);
        else
            EXPECT_TRUE(done.batch.isEmpty()) << c.centre;
    }
}

} // namespace
