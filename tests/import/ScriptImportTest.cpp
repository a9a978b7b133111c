/*
 * Tests of importScript and importScriptFile, run on fixture scripts, on hand-made variants, and
 * on bytes that are no script. Each MapContent is checked by its objects with their pixel
 * positions, by section entries read through MapEntries, by its kept lines, by its notes shortened
 * to severity, line and object, and by its carried values. The fixtures must come back byte for
 * byte through scriptOfImport, and lines the program does not own are written after its own. A
 * refused input gives a German reason and no content, and importScriptFile wraps that reason with
 * the path and a closing sentence.
 */
#include "document/MapEntries.h"
#include "document/MapFile.h"
#include "import/ScriptImport.h"
#include "store/SettingsStore.h"
#include "support/QtPrinting.h"
#include "support/ScriptRoundTrip.h"
#include "support/TempDir.h"

#include <QFile>
#include <QStringEncoder>
#include <gtest/gtest.h>

namespace {

QByteArray fixture(const char* name)
{
    // The folder comes from a compile definition. Because EXPECT_TRUE is used rather than
    // ASSERT_TRUE, a missing fixture yields empty bytes, and the caller's checks then fail under
    // its name.
    QFile file(QStringLiteral(TOLMARIX_ACCEPTANCE_FIXTURES "/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

QByteArray windows1252(const QString& text)
{
    // Hand cases hold umlauts and „ “, which lines encodes as Windows-1252, as scripts are.
    QStringEncoder encode("windows-1252");
    return encode(text);
}

// "Hütte 1 140,60", or "Hütte 1 gelöscht".
QStringList objectsOf(const MapContent& content)
{
    QStringList objects;
    for (const PlacedObject& object : content.objects)
        objects << object.name + (object.deleted ? QStringLiteral(" gelöscht")
                                                 : QStringLiteral(" %1,%2").arg(object.x).arg(object.y));
    return objects;
}

// "W12 Feld 1": severity, line and object of a note.
QStringList notesOf(const std::vector<MapProblem>& notes)
{
    QStringList shown;
    for (const MapProblem& note : notes) {
        // The table turns the severities 0, 1, 2 into E, W, I; trimmed drops the trailing blank
        // when the note names no object, giving "W3" rather than "W3 ".
        const char* severity[] = {"E", "W", "I"};
        shown << (severity[int(note.severity)] + QString::number(note.line) + QLatin1Char(' ') + note.object).trimmed();
    }
    return shown;
}

class ScriptImportTest : public ::testing::Test {
protected:
    TempDir dir;
    std::unique_ptr<SettingsStore> store = SettingsStore::open(dir.file("kavrel.sqlite3")).store;

    QString entry(const MapContent& content, const QString& section, const QString& key)
    {
        // A MapEntries is built over the content's sections and the fixture's store, then one
        // value is read.
        return MapEntries(*store, content.sections).read(section, key);
    }
};

TEST_F(ScriptImportTest, TheAcceptanceScriptsAreWrittenAgainByteForByte)
{
    // Each fixture must import without a single note and write back to identical bytes.
    for (const char* name : {"four_player_map.txt", "second_run.txt", "wonders_creches_trees_rocks.txt"}) {
        const QByteArray script = fixture(name);
        const ImportedScript imported = importScript(script);
        ASSERT_TRUE(imported.content) << name << ": " << imported.error.toStdString();
        EXPECT_EQ(notesOf(imported.notes), QStringList()) << name;
        EXPECT_EQ(scriptOfImport(script, *store), script) << name;
    }
}

TEST_F(ScriptImportTest, LinesOfOthersComeBackAfterTheProgramsOwnByteForByte)
{
    // After "// ", every byte from 0x20 through 0xff, followed by a tab, CRLF and an unknown
    // statement, so the kept lines cover each printable byte of the encoding.
    QByteArray everyByte = "// ";
    for (int byte = 0x20; byte <= 0xff; ++byte)
        everyByte += char(byte);
    const QByteArray others = everyByte + "\t\r\nCREATE_FOO(1, \"x\")\r\n";
    const QByteArray script = fixture("four_player_map.txt");
    // The program's own lines come first and the others follow, exactly as they were.
    EXPECT_EQ(scriptOfImport(script + others, *store), script + others);
    // Wherever they stood.
    EXPECT_EQ(scriptOfImport(others + script, *store), script + others);
}

TEST_F(ScriptImportTest, TheFourPlayerMapComesBackAsTheEditorsLeftIt)
{
    const ImportedScript imported = importScript(fixture("four_player_map.txt"));
    ASSERT_TRUE(imported.content);
    const MapContent& map = *imported.content;
    // Named in the order of the script; player one's citadel first, with no place. The
    // field deleted on the map is not in the script, so the field after it is "Feld 3".
    EXPECT_EQ(objectsOf(map),
              (QStringList{"Zitadelle 1 gelöscht", "DorfZ 1 100,80",   "DorfZ 2 560,120",   "DorfZ 3 690,827",
                           "DorfZ 4 1430,1344",    "Lager 1 250,90",   "Lager 2 1300,1300", "Zitadelle 2 600,60",
                           "Zitadelle 3 590,877",  "Zitadelle 4 1480,1394", "Hütte 1 140,60", "Hütte 2 170,110",
                           "Hütte 3 600,150",      "Hütte 4 730,857",  "Hütte 5 1500,1324", "GrHütte 1 60,130",
                           "GrHütte 2 1380,1304",  "DorfB 1 150,130",  "DorfB 2 190,60",    "DorfB 3 630,190",
                           "DorfB 4 770,897",      "DorfB 5 790,807",  "DorfB 6 1460,1444", "Feld 1 130,160",
                           "Feld 2 500,220",       "Feld 3 1600,1444",  "Werkstatt 1 240,180",
                           "Werkstatt 2 650,777",  "Friedhof 1 200,150", "Friedhof 2 520,170",
                           "Friedhof 3 1580,1364"}));
    // Section, key, value. Storage pits and villagers store "Dorfzentrum  N" with two blanks while
    // huts store one; each kind keeps its own style of centre name.
    const std::tuple<const char*, const char*, const char*> entries[] = {
        {"mapoption", "scape", "FourGods"},
        {"mapoption", "name", "Vier Inseln"},
        {"mapoption", "message", "Möge der Stärkere gewinnen!"},
        {"DorfZ 1", "bes", "Player1"},
        {"DorfZ 1", "stamm", "Kelten"},
        {"DorfZ 1", "mag1", "Feuerball Stufe 2"},
        {"DorfZ 1", "mag4", "keiner"},
        {"DorfZ 1", "glauben_plyr2", "20"},
        {"DorfZ 1", "Rasse", "CELTIC"},
        {"DorfZ 1", "Spell1bu2code", "CREATE_NEW_TOWN_SPELL( 0, \"Fire_PU1\")"},
        {"DorfZ 2", "mag5", "Eis"},
        {"DorfZ 3", "mag6", "Vogelschwarm"},
        {"Zitadelle 3", "creature", "Braunbär"},
        {"Lager 2", "c1", "Dorfzentrum  4"},
        {"Lager 2", "holz_lager", "1000"},
        {"Hütte 4", "c1", "Dorfzentrum 3"},
        {"DorfB 5", "c1", "Dorfzentrum  1"},
        {"DorfB 5", "c2", "Hütte  1"},
        {"DorfB 5", "stamm", "Kelten"},
        {"DorfB 5", "beruf", "Hausfrau"},
        {"DorfB 5", "alter", "22"},
        {"Werkstatt 2", "Zeile", "CREATE_ABODE(2, \"2304.28,2514.23\", \"EGYPTIAN_ABODE_WORKSHOP\", 0, 1000, 0, 0)"},
    };
    for (const auto& [section, key, value] : entries)
        EXPECT_EQ(entry(map, section, key), QString(value)) << section << " " << key;
    // What the editors carry: as the last village centre, citadel and villager left it.
    EXPECT_EQ(map.carried, (CarriedValues{{"citadel.creatureNumber", "16"},
                                          {"citadel.playerText", "player_four"},
                                          {"mapOptions.name_karte", "Vier Inseln"},
                                          {"mapOptions.startnachricht_karte", "Möge der Stärkere gewinnen!"},
                                          {"town.ownerCode", "PLAYER_FOUR"},
                                          {"town.tribeCode", "JAPANESE"},
                                          {"town.spellCode1", "NATURE"},
                                          {"town.spellCode2", "FOOD_PU1"},
                                          {"town.spellCode3", "GROUND_FLOCK"},
                                          {"town.spellCode4", "CREATURE_SPELL_ANGRY"},
                                          {"town.spellCode5", "FIRE"},
                                          {"town.spellCode6", ""},
                                          {"villager.age", "40"},
                                          {"villager.tribeCode", "JAPANESE"},
                                          {"villager.villagerType", "JAPANESE_FISHERMAN"}}));
}

TEST_F(ScriptImportTest, AnImportedMapIsSavedAndOpenedAsAnyOther)
{
    const ImportedScript imported = importScript(fixture("wonders_creches_trees_rocks.txt"));
    ASSERT_TRUE(imported.content);
    // A map file is written, then read again, and objects, counters and carried values must
    // survive unchanged.
    const MapFile::Read read = MapFile::read(MapFile::write(*imported.content));
    ASSERT_TRUE(read.content) << read.error.toStdString();
    EXPECT_EQ(read.content->objects, imported.content->objects);
    EXPECT_EQ(read.content->counters, imported.content->counters);
    EXPECT_EQ(read.content->carried, imported.content->carried);
}

// Scripts written or changed by hand: line ends, blanks, letter case, values no pixel
// gives, what is missing and what another tool adds.
struct HandCase {
    // Names the case in failure traces.
    const char* what;
    // The script as given to importScript.
    QByteArray bytes;
    // Expected objects, formatted as objectsOf gives them.
    QStringList objects;
    // Section, key and expected value; keys not listed are not checked.
    std::vector<std::tuple<const char*, const char*, QString>> entries;
    // Expected kept lines, in file order.
    QStringList kept;
    // Expected notes, formatted as notesOf gives them.
    QStringList notes;
};

QByteArray lines(std::initializer_list<const char*> texts)
{
    QStringList all;
    for (const char* text : texts)
        all << QString::fromUtf8(text);
    // Every line ends in CRLF, the last one too, and the whole is encoded as Windows-1252.
    return windows1252(all.join(QLatin1String("\r\n")) + QLatin1String("\r\n"));
}

// Town 1 written with small letters, a tab, blanks around arguments and a trailing blank; six
// spells and four belief lines follow it.
const QByteArray kTown2Section = lines({
    "CREATE_TOWN(1,\"2214.28,3171.23\",\"PLAYER_TWO\",7,\"NORSE\")",
    "create_new_town_spell (1, \"STORM\")",
    "\tCREATE_NEW_TOWN_SPELL(1,\"STORM_PU1\")",
    "CREATE_NEW_TOWN_SPELL( 1 , \"STORM_PU2\" ) ",
    "CREATE_NEW_TOWN_SPELL(1,\"\")",
    "CREATE_NEW_TOWN_SPELL(1,\"\")",
    "CREATE_NEW_TOWN_SPELL(1,\"\")",
    "CREATE_NEW_TOWN_SPELL(1,\"\")",
    "CREATE_NEW_TOWN_SPELL(1,\"CREATURE_SPELL_FREEZE\")",
    "SET_TOWN_BELIEF_CAP(1,\"PLAYER_ONE\",0)",
    "SET_TOWN_BELIEF(1,\"PLAYER_TWO\",100)",
    "set_town_belief_cap(1,\"PLAYER_THREE\",0)",
    "SET_TOWN_BELIEF_CAP(1,\"PLAYER_FOUR\",0)",
});

// A neutral town 0 with six empty spells and all four belief caps at 0: 11 lines.
const QByteArray kNeutralTown = lines({
    "CREATE_TOWN( 0, \"1754.28,3211.23\", \"NEUTRAL\", 7, \"\")",
    "CREATE_NEW_TOWN_SPELL( 0, \"\")",
    "CREATE_NEW_TOWN_SPELL( 0, \"\")",
    "CREATE_NEW_TOWN_SPELL( 0, \"\")",
    "CREATE_NEW_TOWN_SPELL( 0, \"\")",
    "CREATE_NEW_TOWN_SPELL( 0, \"\")",
    "CREATE_NEW_TOWN_SPELL( 0, \"\")",
    "SET_TOWN_BELIEF_CAP( 0, \"PLAYER_ONE\", 0)",
    "SET_TOWN_BELIEF_CAP( 0, \"PLAYER_TWO\", 0)",
    "SET_TOWN_BELIEF_CAP( 0, \"PLAYER_THREE\", 0)",
    "SET_TOWN_BELIEF_CAP( 0, \"PLAYER_FOUR\", 0)",
});

// The form the import stores for the storage pit, with ", " between arguments; the first case
// gives it with other spacing.
const QString kStoragePit = R"(CREATE_ABODE(0, "1904.28,3201.23", "CELTIC_ABODE_STORAGE_PIT", 0, 1000, 500, 250))";

TEST_F(ScriptImportTest, ScriptsWrittenOrChangedByHand)
{
    const HandCase cases[] = {
        {"line feeds, no line end at the end, tabs and blanks, statement names in small letters",
         "create_abode( 0 ,\t\"1904.28,3201.23\" , \"CELTIC_ABODE_STORAGE_PIT\",0,1000,500,250 )\n"
         "\tCreate_Tree (0, \"1984.28,3221.23\", 11, 6266, 100)",
         {"Zitadelle 1 gelöscht", "Lager 1 250,90", "Baum 1 330,70"},
         {{"Lager 1", "Zeile", kStoragePit},
          {"Lager 1", "c1", "Dorfzentrum  1"},
          {"Lager 1", "holz_lager", "500"},
          {"Lager 1", "gerueste_lager", "250"},
          {"Baum 1", "Zeile", R"(CREATE_TREE(0, "1984.28,3221.23", 11, 6266, 100))"},
          {"Baum 1", "art", "Palme C"},
          {"Baum 1", "groesse", "10"},
          {"Baum 1", "drehung", "359"}},
         {},
         {}},
        {"a coordinate that no pixel gives is taken at the nearest",
         lines({R"(CREATE_NEW_TOWN_FIELD(0, "1784.3,3131.2", 0, 0))"}),
         {"Zitadelle 1 gelöscht", "Feld 1 130,160"},
         {{"Feld 1", "homezeile", R"(CREATE_NEW_TOWN_FIELD(0, "1784.28,3131.23", 0, 0.000000))"},
          {"Feld 1", "c1", "Dorfzentrum 1"}},
         {},
         {"W1 Feld 1"}},
        {"a village centre by hand, after one that is not in the script",
         kTown2Section,
         {"Zitadelle 1 gelöscht", "DorfZ 1 gelöscht", "DorfZ 2 560,120"},
         {{"DorfZ 2", "Centercode", R"(CREATE_TOWN( 1, "2214.28,3171.23", "PLAYER_TWO", 7, "NORSE"))"},
          {"DorfZ 2", "Spell1bu2code", R"(CREATE_NEW_TOWN_SPELL( 1, "STORM_PU1"))"},
          {"DorfZ 2", "Bel3code", R"(SET_TOWN_BELIEF_CAP( 1, "PLAYER_THREE", 0))"},
          {"DorfZ 2", "bes", "Player2"},
          {"DorfZ 2", "stamm", "Wikinger"},
          {"DorfZ 2", "mag1", "Sturm Stufe 2"},
          {"DorfZ 2", "mag2", "keiner"},
          {"DorfZ 2", "mag6", "Eis"},
          {"DorfZ 2", "glauben_plyr2", "100"}},
         {},
         {"I1 DorfZ 1"}},
        {"a second village centre of the same town, and one without its spells",
         kNeutralTown + kNeutralTown
             + lines({R"(CREATE_TOWN( 1, "1854.28,3211.23", "NEUTRAL", 7, ""))", R"(CREATE_NEW_TOWN_SPELL( 1, "FIRE"))",
                      R"(CREATE_ABODE(1, "1794.28,3231.23", "_ABODE_A", 0, 1000, 0, 0))"}),
         {"Zitadelle 1 gelöscht", "DorfZ 1 100,80", "Hütte 1 140,60"},
         {{"DorfZ 1", "bes", "keiner"}, {"DorfZ 1", "stamm", ""}, {"Hütte 1", "c1", "Dorfzentrum 2"}},
         {QString::fromUtf8(kNeutralTown).split("\r\n", Qt::SkipEmptyParts)
          << R"(CREATE_TOWN( 1, "1854.28,3211.23", "NEUTRAL", 7, ""))" << R"(CREATE_NEW_TOWN_SPELL( 1, "FIRE"))"},
         {"W12", "W23", "W24", "I0"}},
        {"other tools' statements and comments stay, in their order",
         lines({"// Karte von Hand", R"(CREATE_SPELL_DISPENCER(0, "1754.28,3191.23", "CELTIC_ABODE_SPELL_DISPENSER", FIRE, 0.000000, 1.000000, 600))",
                "SET_NIGHTTIME(500.000000, 0.100000, 0.100000)", "SET_NIGHTTIME(1000, 0.23, 0.17)",
                R"(LOAD_LANDSCAPE(".\DATA\LANDSCAPE\MULTI_PLAYER\MPM_5P_1.lnd"))", R"(CREATE_FOO(1, "x"))",
                "VERSION(2.300000)"}),
         {"Zitadelle 1 gelöscht"},
         {{"mapoption", "scape", ""}},
         {"// Karte von Hand",
          R"(CREATE_SPELL_DISPENCER(0, "1754.28,3191.23", "CELTIC_ABODE_SPELL_DISPENSER", FIRE, 0.000000, 1.000000, 600))",
          "SET_NIGHTTIME(500.000000, 0.100000, 0.100000)",
          R"(LOAD_LANDSCAPE(".\DATA\LANDSCAPE\MULTI_PLAYER\MPM_5P_1.lnd"))", R"(CREATE_FOO(1, "x"))"},
         {"W3", "W5", "I0"}},
        {"a line the game cannot read",
         lines({R"(CREATE_ABODE(0, "1904.28,3201.23" "X"))", "VERSION(2.300000)"}),
         {"Zitadelle 1 gelöscht"},
         {},
         {R"(CREATE_ABODE(0, "1904.28,3201.23" "X"))"},
         {"E1", "I0"}},
        {"villagers find their huts by position; a hut not in the script is set",
         lines({R"(CREATE_ABODE(1, "1794.28,3231.23", "NORSE_ABODE_A", 0, 1000, 0, 0))",
                R"(CREATE_VILLAGER_POS("1794.28,3231.23", "1804.28,3161.23", "NORSE_FARMER",30))",
                R"(CREATE_VILLAGER_POS("1824.28,3181.23", "1844.28,3231.23", "_LEADER",45))"}),
         {"Zitadelle 1 gelöscht", "Hütte 1 140,60", "DorfB 1 150,130", "Hütte 2 170,110", "DorfB 2 190,60"},
         {{"DorfB 1", "c1", "Dorfzentrum  2"},
          {"DorfB 1", "c2", "Hütte  1"},
          {"DorfB 1", "stamm", "Wikinger"},
          {"DorfB 1", "beruf", "Bauer"},
          {"DorfB 1", "alter", "30"},
          {"DorfB 2", "c1", ""},
          {"DorfB 2", "c2", "Hütte  2"},
          {"DorfB 2", "stamm", ""},
          {"DorfB 2", "beruf", "Baumeister"},
          {"DorfB 2", "menschzeile", R"(CREATE_VILLAGER_POS("1824.28,3181.23", "1844.28,3231.23", "_LEADER",45))"},
          {"Hütte 2", "homezeile", ""}},
         {},
         {"W3 Hütte 2"}},
        {"citadels take their numbers from their players; a creature or citadel alone stays a line",
         lines({R"(CREATE_CREATURE_FROM_FILE("player_three", 9, "ComputerControlledCreature", " 12, 12"))",
                R"(CREATE_CREATURE_FROM_FILE("", , "ComputerControlledCreature", " 20, 20"))",
                R"(CREATE_CREATURE_FROM_FILE("player_two", 0, "ComputerControlledCreature", " 8, 8"))",
                R"(CREATE_CITADEL("2244.28,2414.23", 0, "player_three", 1745, 1000))",
                R"(CREATE_CITADEL("2254.28,3231.23", 0, "", 1745, 1000))",
                R"(CREATE_CITADEL("2254.28,3131.23", 0, "player_four", 1745, 1000))"}),
         {"Zitadelle 1 gelöscht", "Zitadelle 2 gelöscht", "Zitadelle 3 590,877", "Zitadelle 4 gelöscht",
          "Zitadelle 5 600,60"},
         {{"Zitadelle 3", "creature", "Braunbär"},
          {"Zitadelle 5", "creature", "?"},
          {"Zitadelle 5", "Zeile", R"(CREATE_CREATURE_FROM_FILE("", , "ComputerControlledCreature", " 20, 20"))"}},
         {R"(CREATE_CREATURE_FROM_FILE("player_two", 0, "ComputerControlledCreature", " 8, 8"))",
          R"(CREATE_CITADEL("2254.28,3131.23", 0, "player_four", 1745, 1000))"},
         {"W3", "I4 Zitadelle 2", "I5 Zitadelle 4", "W6", "I0"}},
        {"landscape, map name and start message by hand",
         lines({R"(load_landscape ( ".\DATA\LANDSCAPE\MULTI_PLAYER\MPM_2P_1.lnd" ))", R"(START_GAME_MESSAGE( "Zwei Götter" ,3 ))",
                R"(ADD_GAME_MESSAGE_LINE("Er sagte "Los"", 3))", R"(START_GAME_MESSAGE("Noch eine", 3))"}),
         {"Zitadelle 1 gelöscht"},
         {{"mapoption", "scape", "TwoGods"}, {"mapoption", "name", "Zwei Götter"},
          {"mapoption", "message", R"(Er sagte "Los")"}},
         {R"(START_GAME_MESSAGE("Noch eine", 3))"},
         {"W4", "I0"}},
        {"trees and rocks the windows do not offer stay lines",
         lines({R"(CREATE_TREE(0, "1984.28,3221.23", 99, 0, 1000))", R"(CREATE_TREE(0, "1984.28,3221.23", 5, 0, 6000))",
                R"(CREATE_MOBILESTATIC("2544.28,2414.23", 23, 6.265732, 5.000000))"}),
         {"Zitadelle 1 gelöscht", "Stein 1 890,877"},
         {{"Stein 1", "art", "Findling 2 Vulkangestein"}, {"Stein 1", "groesse", "500"}, {"Stein 1", "drehung", "359"}},
         {R"(CREATE_TREE(0, "1984.28,3221.23", 99, 0, 1000))", R"(CREATE_TREE(0, "1984.28,3221.23", 5, 0, 6000))"},
         {"W1", "W2", "I0"}},
        {"UTF-8 with its byte-order mark",
         "\xEF\xBB\xBFSTART_GAME_MESSAGE(\"M\xC3\xB6ge\", 3)",
         {"Zitadelle 1 gelöscht"},
         {{"mapoption", "name", "Möge"}},
         {},
         {}},
    };
    for (const HandCase& hand : cases) {
        // Each failure message then names its case.
        SCOPED_TRACE(hand.what);
        const ImportedScript imported = importScript(hand.bytes);
        ASSERT_TRUE(imported.content) << imported.error.toStdString();
        EXPECT_EQ(objectsOf(*imported.content), hand.objects);
        for (const auto& [section, key, value] : hand.entries)
            EXPECT_EQ(entry(*imported.content, section, key), value) << section << " " << key;
        EXPECT_EQ(imported.content->keptLines, hand.kept);
        EXPECT_EQ(notesOf(imported.notes), hand.notes);
    }
}

// Bytes that are no script, or a script that names no map of its own: the reason in
// German, and no map.
TEST_F(ScriptImportTest, WhatMakesNoMapIsRefused)
{
    // A text is refused as no script when it holds no statement of the game, as with prose,
    // comments alone or JSON.
    const QString none = QStringLiteral("Sie enthält keine einzige Anweisung des Spieles; sie ist wohl kein Skript.");
    const QString binary = QStringLiteral("Die Datei enthält Binärdaten (Nullbytes); sie ist kein Skript.");
    // sizeof utf16 - 2 drops the two bytes of the terminating char16_t; the zero bytes between the
    // ASCII characters mark the text as binary.
    const char16_t utf16[] = u"VERSION(2.300000)\r\n";
    // Two further cases refuse a map name: one with ".." and one beginning with "/", since the
    // script may be written only inside the editor's folder.
    const std::pair<QByteArray, QString> cases[] = {
        {"", "Die Datei ist leer."},
        {"\r\n \t\r\n", "Die Datei ist leer."},
        {"Liebe Kartenmacher,\nanbei meine Karte.\n", none},
        {"// nur Kommentare\n// und noch einer\n", none},
        {"{\n    \"format\": \"tolmarix-map\",\n    \"version\": 1\n}\n", none},
        {QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), binary},
        {QByteArray(reinterpret_cast<const char*>(utf16), sizeof utf16 - 2), binary},
        {"VERSION(2.300000)\r\nSTART_GAME_MESSAGE(\"../Karte\", 3)\r\n",
         "Der Kartenname „../Karte“ führt mit „..“ aus dem Ordner des Editors hinaus; das Skript wird nur dort oder "
         "in einen Ordner darin geschrieben. Bitte einen Namen ohne „..“ eintragen."},
        {"START_GAME_MESSAGE(\"/tmp/Karte\", 3)",
         "Der Kartenname „/tmp/Karte“ ist ein absoluter Pfad; das Skript wird nur in den Ordner des Editors oder "
         "einen Ordner darin geschrieben. Bitte einen Namen ohne „/“ am Anfang eintragen."},
    };
    for (const auto& [bytes, error] : cases) {
        const ImportedScript imported = importScript(bytes);
        EXPECT_FALSE(imported.content) << bytes.toStdString();
        EXPECT_EQ(imported.error, error) << bytes.toStdString();
    }
}

TEST_F(ScriptImportTest, AFileThatIsNoScriptIsNamedInTheMessage)
{
    QFile large(dir.file("riesig.txt"));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    // 300 MiB lies well over the 64 MiB script limit; the message gives the size in MiB.
    ASSERT_TRUE(large.resize(300LL * 1024 * 1024)); // sparse: nothing is written
    large.close();
    const QString tail = QStringLiteral(" Die Karte, die offen ist, bleibt unverändert.");
    const std::pair<QString, QString> cases[] = {
        {dir.file("fehlt.txt"), "Die Datei gibt es nicht (mehr)."},
        {dir.path(), "Das ist ein Ordner, keine Datei."},
        {large.fileName(), "Mit 300 MiB ist die Datei viel zu groß für ein Skript (höchstens 64 MiB); sie ist wohl kein "
                           "Skript."},
    };
    for (const auto& [path, why] : cases) {
        const ImportedScript imported = importScriptFile(path);
        EXPECT_FALSE(imported.content);
        // Each message is the prefix with the path in German quotes, then the reason, then the
        // sentence that the open map stays unchanged.
        EXPECT_EQ(imported.error, "Das Skript „" + path + "“ wurde nicht importiert. " + why + tail);
    }
    QFile script(dir.file("Karte.txt"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // A single VERSION statement is enough for a file to import.
    script.write("VERSION(2.300000)\r\n");
    script.close();
    EXPECT_TRUE(importScriptFile(script.fileName()).content);
}

} // namespace
