/*
 * Checks the script writeScript makes from the store's entries and the map's objects, byte for
 * byte against expected text. The script has a fixed header, then the lines of town centres,
 * storage pits and creatures, and three computer-player lines. After these come the other kinds of
 * object, each type as a block in a fixed order, and a weather trailer; lines end in CR LF and
 * text is in Windows-1252. Deleted and never-confirmed objects give no lines, except that a
 * placed, never-confirmed town centre still gives five empty ones. Moved objects write their
 * current position, and names that would not make a script in the folder are refused.
 */
#include "ScriptFixture.h"
#include "export/ScriptWriter.h"
#include "script/MapName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class ScriptWriterTest : public ScriptFixture {};

TEST_F(ScriptWriterTest, EmptyMapIsNineteenLines)
{
    set("mapoption", "scape", "FourGods");
    set("mapoption", "name", "Leer");
    set("mapoption", "message", "Willkommen");

    // Nineteen lines: the two opening lines, the landscape line FourGods gives, nine header lines
    // up to the message, three computer-player lines and four weather lines. No object was placed,
    // so there is nothing else.
    const QByteArray expected = "VERSION(2.300000)\r\n"
                                "SET_LAND_NUMBER (0)\r\n"
                                "LOAD_LANDSCAPE (\".\\DATA\\LANDSCAPE\\MULTI_PLAYER\\MPM_4P_1.lnd\")\r\n"
                                "START_CAMERA_POS (\"2816.90,2740.75\")\r\n"
                                "SET_GLOBAL_LAND_BALANCE(4, 2.750000)\r\n"
                                "SET_GLOBAL_LAND_BALANCE(5, 4.000000)\r\n"
                                "SET_GLOBAL_LAND_BALANCE(6, 20.000000)\r\n"
                                "SET_TOWN_INFLUENCE_MULTIPLIER (0.4)\r\n"
                                "SET_PLAYER_INFLUENCE_MULTIPLIER (0.7)\r\n"
                                "SET_NIGHTTIME(1000.000000, 0.230000, 0.170000)\r\n"
                                "START_GAME_MESSAGE(\"Leer\", 3)\r\n"
                                "ADD_GAME_MESSAGE_LINE(\"Willkommen\", 3)\r\n"
                                "SET_COMPUTER_PLAYER_CREATURE_LIKE(\"PLAYER_TWO\",\"PLAYER_ONE\")\r\n"
                                "SET_COMPUTER_PLAYER_CREATURE_LIKE(\"PLAYER_THREE\",\"PLAYER_ONE\")\r\n"
                                "SET_COMPUTER_PLAYER_CREATURE_LIKE(\"PLAYER_FOUR\",\"PLAYER_ONE\")\r\n"
                                "CREATE_WEATHER_CLIMATE(0, 0, \"2560.00,2560.00\", 5120.000000, 5120.000000)\r\n"
                                "CREATE_WEATHER_CLIMATE_RAIN(0, 0.000000, 0, 0, 0)\r\n"
                                "CREATE_WEATHER_CLIMATE_TEMP(0, 12.000000, 12.000000)\r\n"
                                "CREATE_WEATHER_CLIMATE_WIND(0, 0.000000, 0.000000, 0.000000)\r\n";
    const QByteArray bytes = exported();
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(bytes.count("\r\n"), 19);
    // Only the script is in the folder, named after the map with ".txt" added.
    EXPECT_EQ(folderEntries(), QStringList{"Leer.txt"});
}

TEST_F(ScriptWriterTest, EmptyMapWithUnknownLandscapeIsEighteenLines)
{
    set("mapoption", "scape", "Three Gods");
    set("mapoption", "name", "Leer");

    // "Three Gods" with a blank matches no landscape, so the LOAD_LANDSCAPE line is left out. With
    // no message entry, the message line still stands, with empty quotes.
    const QByteArray expected = "VERSION(2.300000)\r\n"
                                "SET_LAND_NUMBER (0)\r\n"
                                "START_CAMERA_POS (\"2816.90,2740.75\")\r\n"
                                "SET_GLOBAL_LAND_BALANCE(4, 2.750000)\r\n"
                                "SET_GLOBAL_LAND_BALANCE(5, 4.000000)\r\n"
                                "SET_GLOBAL_LAND_BALANCE(6, 20.000000)\r\n"
                                "SET_TOWN_INFLUENCE_MULTIPLIER (0.4)\r\n"
                                "SET_PLAYER_INFLUENCE_MULTIPLIER (0.7)\r\n"
                                "SET_NIGHTTIME(1000.000000, 0.230000, 0.170000)\r\n"
                                "START_GAME_MESSAGE(\"Leer\", 3)\r\n"
                                "ADD_GAME_MESSAGE_LINE(\"\", 3)\r\n"
                                "SET_COMPUTER_PLAYER_CREATURE_LIKE(\"PLAYER_TWO\",\"PLAYER_ONE\")\r\n"
                                "SET_COMPUTER_PLAYER_CREATURE_LIKE(\"PLAYER_THREE\",\"PLAYER_ONE\")\r\n"
                                "SET_COMPUTER_PLAYER_CREATURE_LIKE(\"PLAYER_FOUR\",\"PLAYER_ONE\")\r\n"
                                "CREATE_WEATHER_CLIMATE(0, 0, \"2560.00,2560.00\", 5120.000000, 5120.000000)\r\n"
                                "CREATE_WEATHER_CLIMATE_RAIN(0, 0.000000, 0, 0, 0)\r\n"
                                "CREATE_WEATHER_CLIMATE_TEMP(0, 12.000000, 12.000000)\r\n"
                                "CREATE_WEATHER_CLIMATE_WIND(0, 0.000000, 0.000000, 0.000000)\r\n";
    const QByteArray bytes = exported();
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(bytes.count("\r\n"), 18);
}

struct LandscapeCase {
    const char* scape;
    QByteArray line;
};

TEST_F(ScriptWriterTest, LandscapeLineFollowsTheChoiceWhateverItsLetterCase)
{
    // Only letter case is ignored in the match: a trailing blank, a shortened name or an empty
    // choice each give no landscape line.
    const LandscapeCase cases[] = {
        {"FourGods", kFourGods},   {"fourgods", kFourGods},   {"FOURGODS", kFourGods},
        {"ThreeGods", kThreeGods}, {"threeGODS", kThreeGods}, {"TwoGods", kTwoGods},
        {"Three Gods", ""},        {"FourGods ", ""},         {"Four", ""},
        {"", ""},
    };
    set("mapoption", "name", "Karte");
    for (const LandscapeCase& c : cases) {
        set("mapoption", "scape", c.scape);
        // Each pass writes over "Karte.txt", and the whole file is compared.
        EXPECT_EQ(exported(), expectedScript(c.line, "Karte", "", {}, {})) << '"' << c.scape << '"';
    }
}

TEST_F(ScriptWriterTest, LandscapeNeverChosenLeavesOutItsLine)
{
    set("mapoption", "name", "Karte");
    // With no scape entry stored at all, the script is the same as for an unknown landscape.
    EXPECT_EQ(exported(), expectedScript("", "Karte", "", {}, {}));
}

// A stored name that names no script in the folder writes nothing: an empty one would
// write a hidden ".txt", others a file outside the folder.
TEST_F(ScriptWriterTest, StoredNamesThatWriteNoScriptInTheFolderAreRefused)
{
    set("mapoption", "scape", "TwoGods");
    // A file one folder up, which the name "../Notizen" would overwrite; it must keep its text.
    writeFile("../Notizen.txt", "notes of the user");
    // An empty name, a blank one, one leaving the folder, an absolute path and one ending in a
    // folder separator.
    for (const QString name : {"", "  ", "../Notizen", "/tmp/Karte", "Karten/"}) {
        set("mapoption", "name", name);
        const WriteResult result = writeScript(document->entries(), document->state(), folder);
        EXPECT_FALSE(result.ok()) << name.toStdString();
        EXPECT_TRUE(result.error.startsWith("Es wurde kein Skript geschrieben. ")) << result.error.toStdString();
        // The prefix is 34 characters long. What follows must be exactly mapNameRefusal's text for
        // that name, so the writer gives the same reason as the name check.
        EXPECT_EQ(result.error.mid(34), mapNameRefusal(name));
        EXPECT_TRUE(folderEntries().isEmpty()) << name.toStdString();
    }
    EXPECT_EQ(fileBytes("../Notizen.txt"), "notes of the user");
}

TEST_F(ScriptWriterTest, QuotesUmlautsAndTypographicQuotesAreCopiedInWindows1252)
{
    set("mapoption", "scape", "FourGods");
    set("mapoption", "name", "Die \"große\" Schlacht");
    set("mapoption", "message", "Viel Glück, „Spieler“ – 5 € Einsatz");

    const QByteArray bytes = exported();
    // The file name keeps the straight quotes and the ß as typed.
    EXPECT_EQ(folderEntries(), QStringList{"Die \"große\" Schlacht.txt"});
    // In Windows-1252, ß is 0xDF, ü 0xFC, „ 0x84, “ 0x93, the en dash 0x96 and € 0x80. Straight
    // quotes stay as they are, unescaped. The literals are split after each hex escape so the
    // letter that follows is not read as part of it.
    EXPECT_EQ(bytes, expectedScript(kFourGods, "Die \"gro\xDF" "e\" Schlacht",
                                    "Viel Gl\xFC" "ck, \x84Spieler\x93 \x96 5 \x80 Einsatz", {}, {}));
    // The file starts with no UTF-8 byte order mark.
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
}

TEST_F(ScriptWriterTest, PassesCopyEveryTypeAsABlockInTableOrder)
{
    set("mapoption", "scape", "FourGods");
    set("mapoption", "name", "Reihenfolge");
    // Placement order mixes the types; the first citadel has no editor and gives no line.
    const TypeKey placements[] = {
        TypeKey::Zitadelle, TypeKey::Friedhof, TypeKey::Werkstatt, TypeKey::Feld,     TypeKey::DorfB,
        TypeKey::GrHuette,  TypeKey::Huette,   TypeKey::Zitadelle, TypeKey::Lager,    TypeKey::DorfZ,
        TypeKey::Baum,      TypeKey::WSpender, TypeKey::Lager,     TypeKey::Huette,   TypeKey::GrHuette,
        TypeKey::Zitadelle, TypeKey::DorfB,    TypeKey::Feld,      TypeKey::Friedhof, TypeKey::Werkstatt,
        TypeKey::Stein,     TypeKey::WWunder,  TypeKey::Tier,      TypeKey::KGarten,  TypeKey::Lager,
        TypeKey::DorfZ,
    };
    // Objects are numbered from 1 in placement order, so "Lager 2", the thirteenth placed, is at
    // index 13, and the second "DorfZ" is at 26.
    for (TypeKey key : placements)
        place(key);
    // A deleted object keeps its record, its name and its entries, but gives no lines.
    deleteObject(13); // "Lager 2"
    deleteObject(26); // "DorfZ 2"

    set("Friedhof 1", "homezeile", "GRAVEYARD_1");
    set("Friedhof 2", "homezeile", "GRAVEYARD_2");
    set("Werkstatt 1", "Zeile", "WORKSHOP_1");
    set("Werkstatt 2", "Zeile", "WORKSHOP_2");
    set("Feld 1", "homezeile", "FIELD_1");
    set("Feld 2", "homezeile", "FIELD_2");
    set("DorfB 1", "menschzeile", "VILLAGER_1");
    set("DorfB 2", "menschzeile", "VILLAGER_2");
    set("GrHütte 1", "homezeile", "BIG_ABODE_1");
    set("GrHütte 2", "homezeile", "BIG_ABODE_2");
    set("Hütte 1", "homezeile", "ABODE_1");
    set("Hütte 2", "homezeile", "ABODE_2");
    set("Zitadelle 2", "Zeile", "CREATURE_2");
    set("Zitadelle 2", "Zeile2", "CITADEL_2");
    set("Zitadelle 3", "Zeile", "CREATURE_3");
    set("Zitadelle 3", "Zeile2", "CITADEL_3");
    set("Lager 1", "Zeile", "STORAGE_PIT_1");
    set("Lager 2", "Zeile", "STORAGE_PIT_2");
    // "Lager 3" was never confirmed.
    set("DorfZ 1", "Centercode", "TOWN_1");
    set("DorfZ 1", "Bel1code", "BELIEF_1_1");
    set("DorfZ 2", "Centercode", "TOWN_2");
    set("DorfZ 2", "Spell3code", "SPELL_2_3");
    set("WSpender 1", "homezeile", "DISPENSER_1");
    set("Baum 1", "Zeile", "TREE_1");

    const QByteArray bytes = exported();
    // Before the computer-player lines come the town centres, the storage pits and the citadels'
    // creature lines. DorfZ 1 gives its centre line, its one belief line and three empty belief
    // lines, and no spell slot was set. After them come citadels, huts, big huts, villagers,
    // fields, workshops, graveyards and trees. "Zitadelle 1", "Lager 3", the deleted objects and
    // "DISPENSER_1" appear nowhere.
    EXPECT_EQ(bytes, expectedScript(kFourGods, "Reihenfolge", "",
                                    {"TOWN_1", "BELIEF_1_1", "", "", "",
                                     "STORAGE_PIT_1",
                                     "CREATURE_2", "CREATURE_3"},
                                    {"CITADEL_2", "CITADEL_3",
                                     "ABODE_1", "ABODE_2",
                                     "BIG_ABODE_1", "BIG_ABODE_2",
                                     "VILLAGER_1", "VILLAGER_2",
                                     "FIELD_1", "FIELD_2",
                                     "WORKSHOP_1", "WORKSHOP_2",
                                     "GRAVEYARD_1", "GRAVEYARD_2",
                                     "TREE_1"}));
}

// A moved object's statements stand at its current position, and a villager's also at
// its hut's when the hut moved; nothing else of a statement changes, and an object never
// moved gives the bytes it was confirmed with.
TEST_F(ScriptWriterTest, MovedObjectsStandWhereTheyAreNow)
{
    set("mapoption", "name", "Umzug");
    // Indices 1 to 8 in placement order: two citadels, the centre, the first hut, the villager,
    // the second hut, the tree and the rock.
    for (TypeKey key : {TypeKey::Zitadelle, TypeKey::Zitadelle, TypeKey::DorfZ, TypeKey::Huette, TypeKey::DorfB,
                        TypeKey::Huette, TypeKey::Baum, TypeKey::Stein})
        place(key); // at picture (20, 20), (40, 20), …
    set("Zitadelle 2", "Zeile", R"(CREATE_CREATURE_FROM_FILE("player_two", 4, "ComputerControlledCreature", " 8, 8"))");
    set("Zitadelle 2", "Zeile2", R"(CREATE_CITADEL("1694.28,3271.23", 0, "player_two", 1745, 1000))");
    set("DorfZ 1", "Centercode", R"(CREATE_TOWN( 0, "1714.28,3271.23", "PLAYER_ONE", 7, "CELTIC"))");
    set("Hütte 1", "homezeile", R"(CREATE_ABODE(0, "1734.28,3271.23", "CELTIC_ABODE_A", 0, 1000, 0, 0))");
    set("DorfB 1", "menschzeile", R"(CREATE_VILLAGER_POS("1734.28,3271.23", "1754.28,3271.23", "CELTIC_FARMER",35))");
    set("DorfB 1", "c2", "Hütte  1");
    set("Hütte 2", "homezeile", R"(CREATE_ABODE(0, "1774.28,3271.23", "CELTIC_ABODE_A", 0, 1000, 0, 0))");
    set("Baum 1", "Zeile", R"(CREATE_TREE(0, "1794.28,3271.23", 5, 0, 1000))");
    set("Stein 1", "Zeile", R"(CREATE_MOBILESTATIC("1814.28,3271.23", 2, 0.000000, 1.000000))");
    // The script before any move, kept for the comparison after the undos.
    const QByteArray unmoved = exported();

    // The moves take the second citadel, the centre, the first hut, the tree and the rock. One
    // picture unit is one game unit, and down the picture is down in z. The centre goes from (60,
    // 20) to (600, 400), so x grows by 540 to 2254.28 and z shrinks by 380 to 2891.23.
    document->moveObject(2, 500, 300);
    document->moveObject(3, 600, 400);
    document->moveObject(4, 700, 500);
    document->moveObject(7, 800, 600);
    document->moveObject(8, 900, 700);
    document->scrollHorizontally(490); // positions are the landscape's, wherever the view is
    // The creature line and the second hut's line stay as confirmed. The villager's first position
    // follows its hut, while its second position stays.
    EXPECT_EQ(exported(), expectedScript("", "Umzug", "",
                                         {R"(CREATE_TOWN( 0, "2254.28,2891.23", "PLAYER_ONE", 7, "CELTIC"))", "", "", "", "",
                                          R"(CREATE_CREATURE_FROM_FILE("player_two", 4, "ComputerControlledCreature", " 8, 8"))"},
                                         {R"(CREATE_CITADEL("2154.28,2991.23", 0, "player_two", 1745, 1000))",
                                          R"(CREATE_ABODE(0, "2354.28,2791.23", "CELTIC_ABODE_A", 0, 1000, 0, 0))",
                                          R"(CREATE_ABODE(0, "1774.28,3271.23", "CELTIC_ABODE_A", 0, 1000, 0, 0))",
                                          R"(CREATE_VILLAGER_POS("2354.28,2791.23", "1754.28,3271.23", "CELTIC_FARMER",35))",
                                          R"(CREATE_TREE(0, "2454.28,2691.23", 5, 0, 1000))",
                                          R"(CREATE_MOBILESTATIC("2554.28,2591.23", 2, 0.000000, 1.000000))"}));

    // Five undos take back the five moves.
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(document->undo().ok());
    EXPECT_EQ(exported(), unmoved) << "moved back, as if never moved";
}

TEST_F(ScriptWriterTest, WondersCrechesTreesAndRocksFollowTheGraveyardsEachAsABlock)
{
    set("mapoption", "scape", "FourGods");
    set("mapoption", "name", "Landschaft");
    const TypeKey placements[] = {
        TypeKey::Zitadelle, TypeKey::Stein,   TypeKey::Baum,    TypeKey::KGarten, TypeKey::WWunder,
        TypeKey::Friedhof,  TypeKey::Baum,    TypeKey::Stein,   TypeKey::Tier,    TypeKey::WWunder,
        TypeKey::KGarten,   TypeKey::Baum,    TypeKey::Stein,   TypeKey::Huette,
    };
    for (TypeKey key : placements)
        place(key);
    deleteObject(7); // "Baum 2": no line
    set("Friedhof 1", "homezeile", "GRAVEYARD_1");
    set("Hütte 1", "homezeile", "ABODE_1");
    set("WWunder 1", "homezeile", "WONDER_1");
    set("WWunder 2", "homezeile", "WONDER_2");
    set("KGarten 1", "homezeile", "CRECHE_1");
    set("KGarten 2", "homezeile", "CRECHE_2");
    set("Baum 1", "Zeile", "TREE_1");
    set("Baum 2", "Zeile", "TREE_2");
    set("Baum 3", "Zeile", "TREE_3");
    set("Stein 1", "Zeile", "ROCK_1");
    // "Stein 2" was never confirmed.
    set("Stein 3", "Zeile", "ROCK_3");
    // Keys of other kinds' statements are not theirs.
    set("Baum 1", "homezeile", "NOT_A_TREE");
    set("WWunder 1", "Zeile", "NOT_A_WONDER");
    set("Tier 1", "Zeile", "ANIMAL_1");

    // After the huts and graveyards come wonders, creches, trees and rocks, each as a block. "Baum
    // 2" is deleted and "Stein 2" was never confirmed, so neither writes. "Zitadelle 1" gives no
    // creature line, which leaves the part before the computer-player lines empty. Entries under
    // another kind's key, like a tree's "homezeile" or the animal's "Zeile", give nothing.
    EXPECT_EQ(exported(), expectedScript(kFourGods, "Landschaft", "", {},
                                         {"ABODE_1", "GRAVEYARD_1",
                                          "WONDER_1", "WONDER_2",
                                          "CRECHE_1", "CRECHE_2",
                                          "TREE_1", "TREE_3",
                                          "ROCK_1", "ROCK_3"}));
}

TEST_F(ScriptWriterTest, NeverConfirmedVillageCentreGivesFiveEmptyLines)
{
    set("mapoption", "name", "Dorf");
    place(TypeKey::Zitadelle);
    place(TypeKey::DorfZ);
    // A placed town centre with no entries still takes five lines, the centre line and four belief
    // lines, each empty.
    EXPECT_EQ(exported(), expectedScript("", "Dorf", "", {"", "", "", "", ""}, {}));
}

TEST_F(ScriptWriterTest, VillageCentreAsItsEditorStoresIt)
{
    set("mapoption", "scape", "ThreeGods");
    set("mapoption", "name", "Dorf");
    place(TypeKey::Zitadelle);
    place(TypeKey::DorfZ);
    // Owner "Player2", tribe "Wikinger", slot 1 "Sturm Stufe 2", slots 2 to 6 "keiner",
    // beliefs 0, 100, 0, 0; keys in the editor's own letter case.
    const QString town = "CREATE_TOWN( 0, \"1754.28,3191.23\", \"PLAYER_TWO\", 7, \"NORSE\")";
    set("DorfZ 1", "Centercode", town);
    set("DorfZ 1", "Spell1code", "CREATE_NEW_TOWN_SPELL( 0, \"STORM_PU2\")");
    set("DorfZ 1", "Spell1bucode", "CREATE_NEW_TOWN_SPELL( 0, \"STORM\")");
    set("DorfZ 1", "Spell1bu2code", "CREATE_NEW_TOWN_SPELL( 0, \"STORM_PU1\")");
    for (const char* slot : {"2", "3", "4", "5", "6"}) {
        set("DorfZ 1", QString("Spell%1code").arg(slot), "CREATE_NEW_TOWN_SPELL( 0, \"\")");
        set("DorfZ 1", QString("Spell%1bucode").arg(slot), "");
    }
    set("DorfZ 1", "Bel1code", "SET_TOWN_BELIEF_CAP( 0, \"PLAYER_ONE\", 0)");
    set("DorfZ 1", "Bel2code", "SET_TOWN_BELIEF( 0, \"PLAYER_TWO\", 100)");
    set("DorfZ 1", "Bel3code", "SET_TOWN_BELIEF_CAP( 0, \"PLAYER_THREE\", 0)");
    set("DorfZ 1", "Bel4code", "SET_TOWN_BELIEF_CAP( 0, \"PLAYER_FOUR\", 0)");
    set("DorfZ 1", "Rasse", "NORSE");

    // Slot 1 is at level 2, so it writes its "bucode" base spell, then the "bu2code" level-one
    // spell, then its own statement. Slots 2 to 6 carry no level mark and write only their own
    // statement. The four beliefs follow in order.
    EXPECT_EQ(exported(), expectedScript(kThreeGods, "Dorf", "",
                                         {"CREATE_TOWN( 0, \"1754.28,3191.23\", \"PLAYER_TWO\", 7, \"NORSE\")",
                                          "CREATE_NEW_TOWN_SPELL( 0, \"STORM\")",
                                          "CREATE_NEW_TOWN_SPELL( 0, \"STORM_PU1\")",
                                          "CREATE_NEW_TOWN_SPELL( 0, \"STORM_PU2\")",
                                          "CREATE_NEW_TOWN_SPELL( 0, \"\")",
                                          "CREATE_NEW_TOWN_SPELL( 0, \"\")",
                                          "CREATE_NEW_TOWN_SPELL( 0, \"\")",
                                          "CREATE_NEW_TOWN_SPELL( 0, \"\")",
                                          "CREATE_NEW_TOWN_SPELL( 0, \"\")",
                                          "SET_TOWN_BELIEF_CAP( 0, \"PLAYER_ONE\", 0)",
                                          "SET_TOWN_BELIEF( 0, \"PLAYER_TWO\", 100)",
                                          "SET_TOWN_BELIEF_CAP( 0, \"PLAYER_THREE\", 0)",
                                          "SET_TOWN_BELIEF_CAP( 0, \"PLAYER_FOUR\", 0)"},
                                         {}));
}

struct SlotCase {
    const char* what;
    const char* spell;
    const char* base;
    const char* levelOne;
    QByteArrayList lines; // of the slot, between town line and beliefs
};

TEST_F(ScriptWriterTest, SpellLevelDecidesWhichCompanionsAreWritten)
{
    // The level is read from the statement's end: PU2") brings the base and level-one companions
    // in front of it, PU1") only the base, and anything else neither. Empty companions are
    // skipped, and an empty statement drops the whole slot with its companions. The mark must
    // match exactly: small letters or a trailing blank count as no level, and "U2\")" is too short
    // to end in PU2").
    const SlotCase cases[] = {
        {"level 2 with both companions", "SPELL(\"HEAL_PU2\")", "SPELL(\"HEAL\")", "SPELL(\"HEAL_PU1\")",
         {"SPELL(\"HEAL\")", "SPELL(\"HEAL_PU1\")", "SPELL(\"HEAL_PU2\")"}},
        {"level 1 with a stale level-one statement", "SPELL(\"HEAL_PU1\")", "SPELL(\"HEAL\")",
         "SPELL(\"STORM_PU1\")", {"SPELL(\"HEAL\")", "SPELL(\"HEAL_PU1\")"}},
        {"level 2 with an empty base statement", "SPELL(\"STORM_PU2\")", "", "SPELL(\"STORM_PU1\")",
         {"SPELL(\"STORM_PU1\")", "SPELL(\"STORM_PU2\")"}},
        {"base level with stale companions", "SPELL(\"WOOD\")", "SPELL(\"HEAL\")", "SPELL(\"STORM_PU1\")",
         {"SPELL(\"WOOD\")"}},
        {"empty spell statement with companions", "", "SPELL(\"HEAL\")", "SPELL(\"HEAL_PU1\")", {}},
        {"no spell chosen", "SPELL(\"\")", "", "", {"SPELL(\"\")"}},
        {"short statement ending like level 2", "U2\")", "BASE", "LEVEL_ONE", {"U2\")"}},
        {"exactly the level-2 ending", "PU2\")", "BASE", "LEVEL_ONE", {"BASE", "LEVEL_ONE", "PU2\")"}},
        {"level mark in small letters", "SPELL(\"HEAL_pu2\")", "BASE", "LEVEL_ONE", {"SPELL(\"HEAL_pu2\")"}},
        {"blank after the level mark", "SPELL(\"HEAL_PU1\") ", "BASE", "LEVEL_ONE", {"SPELL(\"HEAL_PU1\") "}},
    };
    set("mapoption", "name", "Stufen");
    place(TypeKey::DorfZ);
    set("DorfZ 1", "Centercode", "TOWN");
    // Only slot 4 changes from case to case; the other slots have no entries and give nothing.
    for (const SlotCase& c : cases) {
        set("DorfZ 1", "Spell4code", c.spell);
        set("DorfZ 1", "Spell4bucode", c.base);
        set("DorfZ 1", "Spell4bu2code", c.levelOne);
        // Slot 4's lines stand between the town line and the four empty belief lines.
        const QByteArrayList section = QByteArrayList{"TOWN"} + c.lines + QByteArrayList{"", "", "", ""};
        EXPECT_EQ(exported(), expectedScript("", "Stufen", "", section, {})) << c.what;
    }
}

TEST_F(ScriptWriterTest, StatementsOfAnEarlierRunAreFoundAgainByName)
{
    set("Lager 1", "Zeile", "STORAGE_PIT_OF_EARLIER_RUN");
    set("DorfZ 1", "Centercode", "TOWN_OF_EARLIER_RUN");
    set("mapoption", "name", "Neu");
    // The entries were written with no object placed. In the next run, the newly placed "Lager 1"
    // and "DorfZ 1" take up the statements stored under those names.
    nextRun();
    place(TypeKey::Zitadelle);
    place(TypeKey::Lager);
    place(TypeKey::DorfZ);
    // The citadel gives no line, so the town's lines and the pit's line are all there is.
    EXPECT_EQ(exported(), expectedScript("", "Neu", "", {"TOWN_OF_EARLIER_RUN", "", "", "", "",
                                                        "STORAGE_PIT_OF_EARLIER_RUN"}, {}));
}

TEST_F(ScriptWriterTest, RunsAgainWithTheSameResultAndChangesNothing)
{
    set("mapoption", "name", "Zweimal");
    place(TypeKey::Zitadelle);
    place(TypeKey::Lager);
    set("Lager 1", "Zeile", "STORAGE_PIT_1");
    // The entry count before exporting: writing the script must add none.
    const qsizetype entries = store->size();

    const QByteArray first = exported();
    // A different file under the script's name is replaced.
    writeFile("Zweimal.txt", "older and longer than nothing"); // replaced without a question
    EXPECT_EQ(exported(), first);
    EXPECT_EQ(store->size(), entries);
    // The map still has its two objects, with the pit at index 2 under its own name.
    EXPECT_EQ(state().count(), 2);
    EXPECT_EQ(state().objects()[2].name, "Lager 1");
}

TEST_F(ScriptWriterTest, MapNameWithFolderNamesAFileInThatFolder)
{
    // The subfolder is made first, since a map name whose folder does not exist is refused.
    ASSERT_TRUE(QDir(folder).mkdir("karten"));
    set("mapoption", "name", "karten/erste");
    exported();
    // Only the subfolder stands at the top of the folder, with the script inside it.
    EXPECT_EQ(folderEntries(), QStringList{"karten"});
    // The name in the start message keeps its folder part.
    EXPECT_EQ(fileBytes("karten/erste.txt"), expectedScript("", "karten/erste", "", {}, {}));
}

TEST_F(ScriptWriterTest, ScriptThatIsALinkIsWrittenWhereTheLinkPoints)
{
    // A map kept in the game's folder and linked from here stays linked.
    ASSERT_TRUE(QDir(folder).mkdir("spiel"));
    writeFile("spiel/karte.txt", "older");
    // The link holds a relative target, resolved from the folder the link is in.
    ASSERT_TRUE(QFile::link("spiel/karte.txt", QDir(folder).filePath("Karte.txt")));
    set("mapoption", "name", "Karte");
    exported();
    // The link is kept rather than replaced by a plain file.
    EXPECT_EQ(QFileInfo(QDir(folder).filePath("Karte.txt")).symLinkTarget(),
              QDir(folder).filePath("spiel/karte.txt"));
    // The script went to the file the link points to.
    EXPECT_EQ(fileBytes("spiel/karte.txt"), expectedScript("", "Karte", "", {}, {}));
    // Listing only files shows that no temporary file is left beside the link.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"Karte.txt"});
}

} // namespace
