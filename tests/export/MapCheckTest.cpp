#include "ScriptFixture.h"
#include "export/MapCheck.h"
#include "landscape/GroundReader.h"
#include "support/SampleGround.h"

#include <functional>

namespace {

// A sound map to start from: two citadels, a village centre with a hut and a villager,
// every statement confirmed, a name and a landscape.
class MapCheckTest : public ScriptFixture {
protected:
    void soundMap()
    {
        set("mapoption", "scape", "FourGods");
        set("mapoption", "name", "Insel");
        for (TypeKey key : {TypeKey::Zitadelle, TypeKey::Zitadelle, TypeKey::DorfZ, TypeKey::Huette, TypeKey::DorfB})
            place(key);
        set("Zitadelle 2", "creature", "Wolf");
        set("Zitadelle 2", "Zeile", R"(CREATE_CREATURE_FROM_FILE("player_two", 4, "ComputerControlledCreature", " 8, 8"))");
        set("Zitadelle 2", "Zeile2", R"(CREATE_CITADEL("1694.28,3271.23", 0, "player_two", 1745, 1000))");
        set("DorfZ 1", "Centercode", R"(CREATE_TOWN( 0, "1714.28,3271.23", "PLAYER_ONE", 7, "CELTIC"))");
        set("DorfZ 1", "mag1", "Holz");
        set("DorfZ 1", "Spell1code", R"(CREATE_NEW_TOWN_SPELL( 0, "WOOD"))");
        for (int player = 1; player <= 4; ++player) {
            set("DorfZ 1", QString("glauben_plyr%1").arg(player), "10");
            set("DorfZ 1", QString("Bel%1code").arg(player),
                QString(R"(SET_TOWN_BELIEF( 0, "PLAYER_ONE", 10))"));
        }
        set("Hütte 1", "c1", "Dorfzentrum 1");
        set("Hütte 1", "homezeile", R"(CREATE_ABODE(0, "1734.28,3271.23", "CELTIC_ABODE_A", 0, 1000, 0, 0))");
        set("DorfB 1", "c1", "Dorfzentrum  1");
        set("DorfB 1", "c2", "Hütte  1");
        set("DorfB 1", "menschzeile", R"(CREATE_VILLAGER_POS("1734.28,3271.23", "1754.28,3271.23", "CELTIC_FARMER",35))");
    }

    QStringList problems()
    {
        QStringList lines;
        for (const MapProblem& problem : checkMap(*document))
            lines << problemLine(problem);
        return lines;
    }
};

TEST_F(MapCheckTest, ASoundMapHasNoProblem)
{
    soundMap();
    EXPECT_EQ(problems(), QStringList());
}

// Each kind of problem on an otherwise sound map, with exactly what the check says.
TEST_F(MapCheckTest, NamesEveryKindOfProblem)
{
    const struct {
        const char* what;
        std::function<void()> change;
        QStringList expected;
    } cases[] = {
        {"quote in the map name", [this] { set("mapoption", "name", "Die \"Insel\""); },
         {"Fehler: Der Kartenname (Zeile 11 des Skripts) kann das Spiel nicht lesen: ein Text enthält ein doppeltes "
          "Anführungszeichen."}},
        {"quote in the start message", [this] { set("mapoption", "message", "Los \"jetzt\""); },
         {"Fehler: Die Startnachricht (Zeile 12 des Skripts) kann das Spiel nicht lesen: ein Text enthält ein "
          "doppeltes Anführungszeichen."}},
        {"quote in a stored statement",
         [this] { set("Hütte 1", "homezeile", R"(CREATE_ABODE(0, "1734.28,3271.23", "A"B", 0))"); },
         {"Fehler: Hütte 1: Zeile 24 des Skripts kann das Spiel nicht lesen: ein Text enthält ein doppeltes "
          "Anführungszeichen."}},
        {"empty belief",
         [this] {
             set("DorfZ 1", "glauben_plyr2", "");
             set("DorfZ 1", "Bel2code", R"(SET_TOWN_BELIEF( 0, "PLAYER_TWO", ))");
         },
         {"Fehler: DorfZ 1: Der Glaube an Player2 ist leer; das Spiel kann die Zeile nicht lesen."}},
        {"belief no number",
         [this] {
             set("DorfZ 1", "glauben_plyr3", "viel");
             set("DorfZ 1", "Bel3code", R"(SET_TOWN_BELIEF( 0, "PLAYER_THREE", viel))");
         },
         {"Fehler: DorfZ 1: Der Glaube an Player3 („viel“) ist keine Zahl."}},
        {"no landscape", [this] { set("mapoption", "scape", "Vier Götter"); },
         {"Fehler: Die Landschaft „Vier Götter“ kennt das Spiel nicht: Das Skript lädt keine Landschaft. Gültig sind "
          "„FourGods“, „ThreeGods“ und „TwoGods“."}},
        {"empty map name", [this] { set("mapoption", "name", ""); },
         {"Fehler: Die Karte hat keinen Namen; das Skript hieße „.txt“ und wäre eine versteckte Datei. Bitte unter "
          "„Name der Karte“ einen Namen eintragen."}},
        {"creature outside the list",
         [this] {
             set("Zitadelle 2", "creature", "Drache");
             set("Zitadelle 2", "Zeile", R"(CREATE_CREATURE_FROM_FILE("player_two", 79, "ComputerControlledCreature", " 8, 8"))");
         },
         {"Fehler: Zitadelle 2: Die Kreatur „Drache“ steht nicht in der Liste; das Skript nennt die Kreatur 79, die das "
          "Spiel nicht kennt."}},
        {"spell text that writes no spell",
         [this] {
             set("DorfZ 1", "mag1", "Feuerbal");
             set("DorfZ 1", "Spell1code", R"(CREATE_NEW_TOWN_SPELL( 0, ""))");
         },
         {"Fehler: DorfZ 1: Der 1. Zauber („Feuerbal“) ist kein Zauber der Liste; das Skript nennt dort keinen Zauber."}},
        {"a hut of a centre that does not exist", [this] { set("Hütte 1", "c1", "Dorfzentrum 7"); },
         {"Fehler: Hütte 1: „Dorfzentrum 7“ nennt das Dorfzentrum „DorfZ 7“, das es nicht gibt."}},
        {"a villager of a deleted centre and hut",
         [this] {
             deleteObject(3);
             deleteObject(4);
         },
         {"Fehler: DorfB 1: „Dorfzentrum  1“ nennt das Dorfzentrum „DorfZ 1“, das gelöscht ist.",
          "Fehler: DorfB 1: Die Hütte „Hütte  1“ ist gelöscht."}},
        {"a villager of a hut that does not exist", [this] { set("DorfB 1", "c2", "Hütte  9"); },
         {"Fehler: DorfB 1: Die Hütte „Hütte  9“ gibt es nicht."}},
        {"a villager of a typed hut name", [this] { set("DorfB 1", "c2", "Hütte 1"); }, {}},
        {"a typed hut name that names no hut", [this] { set("DorfB 1", "c2", "Hütte 11"); },
         {"Fehler: DorfB 1: Die Hütte „Hütte 11“ gibt es nicht."}},
        {"a character Windows-1252 cannot hold", [this] { set("mapoption", "message", "Ω"); },
         {"Fehler: Die Startnachricht enthält das Zeichen „Ω“ (U+03A9), das Windows-1252 nicht darstellen kann."}},
        {"a control character", [this] { set("mapoption", "message", "Los\tgeht's"); },
         {"Fehler: Die Startnachricht (Zeile 12 des Skripts) enthält einen Tabulator; das Spiel liest die Zeile nicht "
          "so, wie sie gemeint ist."}},
        {"an escape in a statement",
         [this] {
             set("Hütte 1", "homezeile", QString("CREATE_ABODE(0, \"1734.28,3271.23\", \"A\x1b\", 0)"));
         },
         {"Fehler: Hütte 1: Zeile 24 des Skripts enthält das Steuerzeichen Escape; das Spiel liest die Zeile nicht "
          "so, wie sie gemeint ist."}},
        {"never confirmed", [this] { place(TypeKey::Feld); },
         {"Warnung: Feld 1: Das Objekt wurde nie bestätigt: Das Skript enthält für es keine Zeile."}},
        {"a village centre never confirmed", [this] { place(TypeKey::DorfZ); },
         {"Warnung: DorfZ 2: Das Dorfzentrum wurde nie bestätigt: Das Skript enthält für es fünf leere Zeilen."}},
        {"a wonder dispenser", [this] { place(TypeKey::WSpender); },
         {"Warnung: WSpender 1: Die Anweisung eines Wunderspenders wird nicht ins Skript geschrieben."}},
        {"one citadel", [this] { deleteObject(2); },
         {"Warnung: Die Karte hat nur eine Zitadelle; eine Mehrspielerkarte braucht mindestens zwei."}},
        {"outside the landscape", [this] { document->moveObject(4, 1700, 20); },
         {"Warnung: Hütte 1: Das Objekt liegt außerhalb der Landschaft (Bildpunkt 1700, 20)."}},
        {"a name Windows keeps", [this] { set("mapoption", "name", "Con"); },
         {"Warnung: Den Namen „Con.txt“ hält Windows für ein Gerät frei: Das Spiel kann dieses Skript dort nicht "
          "öffnen. Bitte einen anderen Kartennamen wählen."}},
    };
    for (const auto& c : cases) {
        nextRun();
        store.reset();
        ASSERT_TRUE(QFile::remove(dir.file("store/kavrel.sqlite3")));
        nextRun();
        soundMap();
        c.change();
        EXPECT_EQ(problems(), c.expected) << c.what;
    }
}

// Deleted objects give no lines, so nothing of them is a problem.
// Lines kept from an imported script go into the script as they are: one that cannot stand
// there keeps the export from writing, so the check calls it an error.
TEST_F(MapCheckTest, AKeptLineThatCannotStandInTheScriptIsAnError)
{
    soundMap();
    MapContent content = document->content();
    content.keptLines = {"SET_WEATHER(1)", "FIRST()\nSECOND()", "TEXT(\"\u2713\")", "LAST(2)"};
    document->replace(content, {}, true);
    EXPECT_EQ(problems(), QStringList({"Fehler: Die aus dem Skript übernommene Zeile 2 enthält einen Zeilenumbruch; "
                                       "im Skript muss jede Anweisung in einer Zeile stehen.",
                                       "Fehler: Die aus dem Skript übernommene Zeile 3 enthält das Zeichen „✓“ "
                                       "(U+2713), das Windows-1252 nicht darstellen kann."}));
}

TEST_F(MapCheckTest, DeletedObjectsAreNoProblem)
{
    soundMap();
    const int field = place(TypeKey::Feld);
    set("Feld 1", "homezeile", "kaputt(\"");
    deleteObject(field);
    EXPECT_EQ(problems(), QStringList());
}

// Errors come first, then warnings, each in the order of the table.
TEST_F(MapCheckTest, ErrorsComeFirst)
{
    soundMap();
    place(TypeKey::Feld);
    set("mapoption", "message", "\"");
    set("Hütte 1", "c1", "Dorfzentrum 9");
    const std::vector<MapProblem> found = checkMap(*document);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].severity, MapProblem::Severity::Error);
    EXPECT_EQ(found[0].index, 0);
    EXPECT_EQ(found[1].object, "Hütte 1");
    EXPECT_EQ(found[1].index, 4);
    EXPECT_EQ(found[2].severity, MapProblem::Severity::Warning);
    EXPECT_EQ(errorCount(found), 2);
}

// With the landscape's ground known, an object in the sea or off the land is named; the
// sample island's land lies in picture columns 266-746 and rows 731-1211.
TEST_F(MapCheckTest, NamesObjectsStandingInTheSea)
{
    soundMap();
    const Ground ground = *readGround(sampleIslandFile().bytes).ground;
    const struct {
        const char* what;
        qint16 x, y;
        const char* warning; // none: nothing about the ground
    } cases[] = {
        {"on land", 346, 1091, nullptr},
        {"on the island's water", 296, 1211, "Warnung: Feld 1: Feld 1 steht im Wasser."},
        {"where no block lies", 50, 50, "Warnung: Feld 1: Feld 1 steht im Wasser."},
        {"outside the picture", 1700, 1091, "Warnung: Feld 1: Das Objekt liegt außerhalb der Landschaft (Bildpunkt 1700, 1091)."},
    };
    // The sound map's objects onto the land.
    for (int index = 1; index <= state().co(); ++index)
        document->moveObject(index, qint16(300 + 20 * index), 1000);
    const int field = place(TypeKey::Feld);
    set("Feld 1", "homezeile", R"(CREATE_FIELD("1734.28,3271.23", 0))");
    for (const auto& c : cases) {
        document->moveObject(field, c.x, c.y);
        QStringList found;
        for (const MapProblem& problem : checkMap(*document, &ground))
            found << problemLine(problem);
        EXPECT_EQ(found, c.warning ? QStringList{c.warning} : QStringList()) << c.what;
    }
    // Without the ground nothing is known of the sea; a deleted object stands nowhere.
    document->moveObject(field, 50, 50);
    EXPECT_EQ(problems(), QStringList());
    deleteObject(field);
    EXPECT_TRUE(checkMap(*document, &ground).empty());
}

} // namespace
