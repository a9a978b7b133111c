/*
 * Tests checkMap's list of problems on maps built through ScriptFixture. soundMap builds a map
 * with no problems; each case changes a few values and compares the exact German lines that
 * problemLine produces. Many texts name lines of the composed script, so the expected line numbers
 * depend on the order in which soundMap places its objects and sets its values. Further tests
 * cover lines kept from an imported script, deleted objects, the order and indices of problems,
 * objects in the sea once a ground is known, and an imported four-player script that is saved and
 * loaded again.
 */
#include "document/MapFile.h"
#include "export/MapCheck.h"
#include "import/ScriptImport.h"
#include "ScriptFixture.h"
#include "landscape/GroundReader.h"
#include "support/SampleGround.h"

#include <functional>

namespace {

// A sound map to start from: two citadels, a village centre with a hut and a villager,
// every statement confirmed, a name and a landscape.
class MapCheckTest : public ScriptFixture {
protected:
    // Places, in this order, citadels 1 and 2, DorfZ 1, Hütte 1 and DorfB 1 as objects 1 to 5;
    // deleting or moving objects 2, 3 and 4 in the cases depends on this order.
    void soundMap()
    {
        set("mapoption", "scape", "FourGods");
        set("mapoption", "name", "Insel");
        // Objects are placed by type, so their names follow each type's counter: the second
        // citadel is "Zitadelle 2".
        for (TypeKey key : {TypeKey::Zitadelle, TypeKey::Zitadelle, TypeKey::DorfZ, TypeKey::Huette, TypeKey::DorfB})
            place(key);
        set("Zitadelle 2", "creature", "Wolf");
        set("Zitadelle 2", "Zeile",
            R"(CREATE_CREATURE_FROM_FILE("PLAYER_TWO", 4, "ComputerControlledCreature", " 8, 8"))");
        set("Zitadelle 2", "Zeile2", R"(CREATE_CITADEL("1694.28,3271.23", 0, "PLAYER_TWO", 1745, 1000))");
        set("DorfZ 1", "Centercode", R"(CREATE_TOWN( 0, "1714.28,3271.23", "PLAYER_ONE", 7, "CELTIC"))");
        set("DorfZ 1", "mag1", "Holz");
        set("DorfZ 1", "Spell1code", R"(CREATE_NEW_TOWN_SPELL( 0, "WOOD"))");
        // All four players get a belief of 10.0, while each statement names PLAYER_ONE; the map
        // still counts as sound.
        for (int player = 1; player <= 4; ++player) {
            set("DorfZ 1", QString("glauben_plyr%1").arg(player), "10.0");
            set("DorfZ 1", QString("Bel%1code").arg(player), QString(R"(SET_TOWN_BELIEF( 0, "PLAYER_ONE", 10.0))"));
        }
        set("Hütte 1", "c1", "Dorfzentrum 1");
        set("Hütte 1", "homezeile", R"(CREATE_ABODE(0, "1734.28,3271.23", "CELTIC_ABODE_A", 0, 1000, 0, 0))");
        set("DorfB 1", "c1", "Dorfzentrum  1");
        set("DorfB 1", "c2", "Hütte  1");
        set("DorfB 1", "menschzeile",
            R"(CREATE_VILLAGER_POS("1734.28,3271.23", "1754.28,3271.23", "CELTIC_FARMER",35))");
    }

    // Keeps checkMap's order and turns each problem into its printed line.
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
    // The sound map must give an empty list, or every case below starts from a problem.
    EXPECT_EQ(problems(), QStringList());
}

// Each kind of problem on an otherwise sound map, with exactly what the check says.
TEST_F(MapCheckTest, NamesEveryKindOfProblem)
{
    // what labels a failing case, change runs after soundMap, and expected lists the exact lines
    // in order; an empty list means no problem.
    const struct {
        const char* what;
        std::function<void()> change;
        QStringList expected;
    } cases[] = {
        {"quote in the map name",
         [this] { set("mapoption", "name", "Die \"Insel\""); },
         {"Fehler: Der Kartenname (Zeile 11 des Skripts) kann das Spiel nicht lesen: ein Text enthält ein doppeltes "
          "Anführungszeichen."}},
        {"quote in the start message",
         [this] { set("mapoption", "message", "Los \"jetzt\""); },
         {"Fehler: Die Startnachricht (Zeile 12 des Skripts) kann das Spiel nicht lesen: ein Text enthält ein "
          "doppeltes Anführungszeichen."}},
        {"quote in a stored statement",
         [this] { set("Hütte 1", "homezeile", R"(CREATE_ABODE(0, "1734.28,3271.23", "A"B", 0))"); },
         {"Fehler: Hütte 1: Zeile 24 des Skripts kann das Spiel nicht lesen: ein Text ohne schließendes "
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
        {"no landscape",
         [this] { set("mapoption", "scape", "Vier Götter"); },
         {"Fehler: Die Landschaft „Vier Götter“ kennt das Spiel nicht: Das Skript lädt keine Landschaft. Gültig sind "
          "„FourGods“, „ThreeGods“ und „TwoGods“."}},
        {"empty map name",
         [this] { set("mapoption", "name", ""); },
         {"Fehler: Die Karte hat keinen Namen; das Skript hieße „.txt“ und wäre eine versteckte Datei. Bitte unter "
          "„Name der Karte“ einen Namen eintragen."}},
        {"creature outside the list",
         [this] {
             set("Zitadelle 2", "creature", "Drache");
             set("Zitadelle 2", "Zeile",
                 R"(CREATE_CREATURE_FROM_FILE("PLAYER_TWO", 79, "ComputerControlledCreature", " 8, 8"))");
         },
         {"Fehler: Zitadelle 2: Die Kreatur „Drache“ steht nicht in der Liste; das Skript nennt die Kreatur 79, die "
          "das "
          "Spiel nicht kennt."}},
        {"spell text that writes no spell",
         [this] {
             set("DorfZ 1", "mag1", "Feuerbal");
             set("DorfZ 1", "Spell1code", R"(CREATE_NEW_TOWN_SPELL( 0, ""))");
         },
         {"Fehler: DorfZ 1: Der 1. Zauber („Feuerbal“) ist kein Zauber der Liste; das Skript nennt dort keinen "
          "Zauber."}},
        {"a hut of a centre that does not exist",
         [this] {
             set("Hütte 1", "c1", "Dorfzentrum 7");
             set("Hütte 1", "homezeile", R"(CREATE_ABODE(6, "1734.28,3271.23", "CELTIC_ABODE_A", 0, 1000, 0, 0))");
         },
         {"Fehler: Hütte 1: „Dorfzentrum 7“ nennt das Dorfzentrum „DorfZ 7“, das es nicht gibt."}},
        {"a villager of a deleted centre and hut",
         [this] {
             // Deleting objects 3 and 4, the centre and the hut, gives an error for the deleted
             // hut and only a warning for the deleted centre.
             deleteObject(3);
             deleteObject(4);
         },
         {"Fehler: DorfB 1: Die Hütte „Hütte  1“ ist gelöscht.",
          "Warnung: DorfB 1: „Dorfzentrum  1“ nennt das Dorfzentrum „DorfZ 1“, das gelöscht ist; die Anweisung des "
          "Dorfbewohners nennt keine Stadt, er gehört nur zu seiner Hütte."}},
        {"a villager of a hut that does not exist",
         [this] { set("DorfB 1", "c2", "Hütte  9"); },
         {"Fehler: DorfB 1: Die Hütte „Hütte  9“ gibt es nicht."}},
        {"a villager of a typed hut name", [this] { set("DorfB 1", "c2", "Hütte 1"); }, {}},
        {"a typed hut name that names no hut",
         [this] { set("DorfB 1", "c2", "Hütte 11"); },
         {"Fehler: DorfB 1: Die Hütte „Hütte 11“ gibt es nicht."}},
        {"a character Windows-1252 cannot hold",
         [this] { set("mapoption", "message", "Ω"); },
         {"Fehler: Die Startnachricht enthält das Zeichen „Ω“ (U+03A9), das Windows-1252 nicht darstellen kann."}},
        {"a control character",
         [this] { set("mapoption", "message", "Los\tgeht's"); },
         {"Warnung: Die Startnachricht (Zeile 12 des Skripts) enthält in einem Text einen Tabulator; das Spiel liest "
          "die Zeile womöglich nicht so, wie sie gemeint ist."}},
        {"an escape in a statement",
         [this] {
             set("Hütte 1", "homezeile",
                 QString("CREATE_ABODE(0, \"1734.28,3271.23\", \"CELTIC_ABODE_A\x1b\", 0, 1000, 0, 0)"));
         },
         {"Warnung: Hütte 1: Zeile 24 des Skripts enthält in einem Text das Steuerzeichen Escape; das Spiel liest die "
          "Zeile womöglich nicht so, wie sie gemeint ist."}},
        {"never confirmed",
         [this] { place(TypeKey::Feld); },
         {"Warnung: Feld 1: Das Objekt wurde nie bestätigt: Das Skript enthält dafür keine Zeile."}},
        {"a village centre never confirmed",
         [this] { place(TypeKey::DorfZ); },
         {"Warnung: DorfZ 2: Das Dorfzentrum wurde nie bestätigt: Das Skript enthält dafür fünf leere Zeilen."}},
        {"a wonder dispenser",
         [this] { place(TypeKey::WSpender); },
         {"Warnung: WSpender 1: Die Anweisung eines Wunderspenders wird nicht ins Skript geschrieben."}},
        {"one citadel",
         [this] { deleteObject(2); },
         {"Warnung: Die Karte hat nur eine Zitadelle; eine Mehrspielerkarte braucht mindestens zwei."}},
        {"outside the landscape",
         [this] { document->moveObject(4, 1700, 20); },
         {"Warnung: Hütte 1: Das Objekt liegt außerhalb der Landschaft (Bildpunkt 1700, 20)."}},
        // Against the game's reader: names, counts, types and tokens.
        {"a statement name the game does not know",
         [this] {
             set("Hütte 1", "homezeile", R"(CREATE_ABOD(0, "1734.28,3271.23", "CELTIC_ABODE_A", 0, 1000, 0, 0))");
         },
         {"Fehler: Hütte 1: Zeile 24 des Skripts kann das Spiel nicht lesen: Die Anweisung „CREATE_ABOD“ kennt es "
          "nicht."}},
        {"one argument too few",
         [this] { set("Hütte 1", "homezeile", R"(CREATE_ABODE(0, "1734.28,3271.23", "CELTIC_ABODE_A", 0, 1000, 0))"); },
         {"Fehler: Hütte 1: Zeile 24 des Skripts kann das Spiel nicht lesen: „CREATE_ABODE“ verlangt 7 "
          "Argumente, die Zeile hat 6."}},
        {"an amount with a decimal comma",
         [this] {
             set("Hütte 1", "homezeile", R"(CREATE_ABODE(0, "1734.28,3271.23", "CELTIC_ABODE_A", 0, 2,5, 0, 0))");
         },
         {"Fehler: Hütte 1: Zeile 24 des Skripts kann das Spiel nicht lesen: „CREATE_ABODE“ verlangt 7 Argumente, die "
          "Zeile hat 8. Steht dort eine Zahl mit Dezimalkomma? Bitte einen Punkt schreiben."}},
        {"a decimal where a whole number is wanted",
         [this] {
             set("Hütte 1", "homezeile", R"(CREATE_ABODE(0, "1734.28,3271.23", "CELTIC_ABODE_A", 0, 1000.0, 0, 0))");
         },
         {"Fehler: Hütte 1: Zeile 24 des Skripts kann das Spiel nicht lesen: Das 5. Argument von "
          "„CREATE_ABODE“ („1000.0“) ist eine Dezimalzahl, dort verlangt das Spiel eine ganze Zahl."}},
        {"an umlaut outside a text",
         [this] { set("Hütte 1", "homezeile", R"(CREATE_ABODE(0, "1734.28,3271.23", CELTIC_ÄBODE, 0, 1000, 0, 0))"); },
         {"Fehler: Hütte 1: Zeile 24 des Skripts kann das Spiel nicht lesen: das Zeichen „Ä“ außerhalb "
          "eines Textes."}},
        {"a number that begins with a point",
         [this] {
             set("Hütte 1", "homezeile", R"(CREATE_ABODE(0, "1734.28,3271.23", "CELTIC_ABODE_A", 0, .5, 0, 0))");
         },
         {"Fehler: Hütte 1: Zeile 24 des Skripts kann das Spiel nicht lesen: eine Zahl, die mit einem "
          "Punkt beginnt (bitte eine 0 davor schreiben)."}},
        {"a single slash",
         [this] {
             set("Hütte 1", "homezeile", R"(CREATE_ABODE(0, "1734.28,3271.23", "CELTIC_ABODE_A", 0, 1000, 0, 0) / 2)");
         },
         {"Fehler: Hütte 1: Zeile 24 des Skripts kann das Spiel nicht lesen: ein einzelnes „/“."}},
        {"an empty argument",
         [this] { set("Hütte 1", "homezeile", R"(CREATE_ABODE(0, "1734.28,3271.23", "CELTIC_ABODE_A", 0, , 0, 0))"); },
         {"Fehler: Hütte 1: Zeile 24 des Skripts kann das Spiel nicht lesen: ein leeres Argument."}},
        {"a whole number beyond the reader",
         [this] {
             set("Hütte 1", "homezeile",
                 R"(CREATE_ABODE(0, "1734.28,3271.23", "CELTIC_ABODE_A", 0, 2147483648, 0, 0))");
         },
         {"Fehler: Hütte 1: Zeile 24 des Skripts kann das Spiel nicht lesen: die ganze Zahl 2147483648, "
          "größer als 2147483647, die das Spiel nicht lesen kann."}},
        {"a second statement on the line",
         [this] {
             set("Hütte 1", "homezeile",
                 R"(CREATE_ABODE(0, "1734.28,3271.23", "CELTIC_ABODE_A", 0, 1000, 0, 0) CREATE_FIRE_FLY("1,1"))");
         },
         {"Fehler: Hütte 1: Zeile 24 des Skripts enthält nach der ersten Anweisung eine zweite "
          "(„CREATE_FIRE_FLY“), deren Namen das Spiel überliest. Bitte jede Anweisung in eine eigene "
          "Zeile schreiben."}},
        {"a comment after the statement",
         [this] {
             set("Hütte 1", "homezeile",
                 R"(CREATE_ABODE(0, "1734.28,3271.23", "CELTIC_ABODE_A", 0, 1000, 0, 0) // Kelten)");
         },
         {}},
        {"a map name of two numbers",
         [this] { set("mapoption", "name", "3,5"); },
         {"Fehler: Der Kartenname (Zeile 11 des Skripts) kann das Spiel nicht lesen: Der Text „3,5“ "
          "besteht aus zwei Zahlen mit einem Komma und wird als Position gelesen; dort muss ein Text "
          "stehen."}},
        {"a start message of two numbers",
         [this] { set("mapoption", "message", " 3, 5"); },
         {"Fehler: Die Startnachricht (Zeile 12 des Skripts) kann das Spiel nicht lesen: Der Text „ 3, 5“ "
          "besteht aus zwei Zahlen mit einem Komma und wird als Position gelesen; dort muss ein Text "
          "stehen."}},
        {"a start message of three numbers", [this] { set("mapoption", "message", "3,5,7"); }, {}},
        // Values the game looks at when it carries a statement out.
        {"a town without a tribe",
         [this] { set("DorfZ 1", "Centercode", R"(CREATE_TOWN( 0, "1714.28,3271.23", "PLAYER_ONE", 7, ""))"); },
         {"Fehler: DorfZ 1: Zeile 13 des Skripts nennt das Volk „“, das das Spiel nicht kennt; die Stadt "
          "hat so kein Volk. Bitte im Dorfzentrum ein Volk der Liste wählen."}},
        {"a hut without a tribe",
         [this] { set("Hütte 1", "homezeile", R"(CREATE_ABODE(0, "1734.28,3271.23", "_ABODE_A", 0, 1000, 0, 0))"); },
         {"Fehler: Hütte 1: Zeile 24 des Skripts nennt den Typ „_ABODE_A“, den es im Spiel nicht gibt: "
          "Das Volk davor fehlt oder ist unbekannt. Bitte das Dorfzentrum mit einem Volk der Liste "
          "bestätigen."}},
        {"a villager without a tribe",
         [this] {
             set("DorfB 1", "menschzeile",
                 R"(CREATE_VILLAGER_POS("1734.28,3271.23", "1754.28,3271.23", "_FARMER",35))");
         },
         {"Fehler: DorfB 1: Zeile 25 des Skripts nennt den Typ „_FARMER“, den es im Spiel nicht gibt: Das "
          "Volk davor fehlt oder ist unbekannt. Bitte das Dorfzentrum mit einem Volk der Liste bestätigen."}},
        {"an owner the game does not know",
         [this] { set("DorfZ 1", "Centercode", R"(CREATE_TOWN( 0, "1714.28,3271.23", "PLAYER_NINE", 7, "CELTIC"))"); },
         {"Fehler: DorfZ 1: Zeile 13 des Skripts nennt den Spieler „PLAYER_NINE“, den das Spiel nicht "
          "kennt. Gültig sind „PLAYER_ONE“ bis „PLAYER_EIGHT“."}},
        {"a neutral town",
         [this] { set("DorfZ 1", "Centercode", R"(CREATE_TOWN( 0, "1714.28,3271.23", "NEUTRAL", 7, "CELTIC"))"); },
         {}},
        {"a player name in lower case",
         [this] { set("Zitadelle 2", "Zeile2", R"(CREATE_CITADEL("1694.28,3271.23", 0, "player_two", 1745, 1000))"); },
         {"Warnung: Zitadelle 2: Zeile 23 des Skripts: Den Spieler „player_two“ in Kleinbuchstaben kennt "
          "ein strengeres Lesen des Spiels nicht. Bitte „PLAYER_TWO“ schreiben."}},
        {"a creature of an unknown player",
         [this] {
             set("Zitadelle 2", "Zeile",
                 R"(CREATE_CREATURE_FROM_FILE("PLAYER_2", 4, "ComputerControlledCreature", " 8, 8"))");
         },
         {"Fehler: Zitadelle 2: Zeile 19 des Skripts nennt den Spieler „PLAYER_2“, den das Spiel nicht "
          "kennt: Es gibt die Kreatur Spieler 8. Gültig sind „PLAYER_ONE“ bis „PLAYER_EIGHT“."}},
        {"a whole-number belief",
         [this] {
             set("DorfZ 1", "glauben_plyr2", "100");
             set("DorfZ 1", "Bel2code", R"(SET_TOWN_BELIEF( 0, "PLAYER_TWO", 100))");
         },
         {"Warnung: DorfZ 1: Der Glaube an Player2 („100“) ist eine ganze Zahl, wo das Spiel eine "
          "Dezimalzahl erwartet; ein strengeres Lesen weist die Zeile ab. Bitte „100.0“ schreiben."}},
        {"beliefs the reader takes",
         [this] {
             set("DorfZ 1", "glauben_plyr2", "-.5");
             set("DorfZ 1", "Bel2code", R"(SET_TOWN_BELIEF( 0, "PLAYER_TWO", -.5))");
             set("DorfZ 1", "glauben_plyr3", "100.");
             set("DorfZ 1", "Bel3code", R"(SET_TOWN_BELIEF( 0, "PLAYER_THREE", 100.))");
         },
         {}},
        {"a belief with a decimal comma",
         [this] {
             set("DorfZ 1", "glauben_plyr2", "2,5");
             set("DorfZ 1", "Bel2code", R"(SET_TOWN_BELIEF( 0, "PLAYER_TWO", 2,5))");
         },
         {"Fehler: DorfZ 1: Der Glaube an Player2 („2,5“) hat ein Dezimalkomma; das Spiel liest dort zwei "
          "Zahlen. Bitte „2.5“ schreiben."}},
        {"a belief beyond the reader",
         [this] {
             set("DorfZ 1", "glauben_plyr2", "2147483648");
             set("DorfZ 1", "Bel2code", R"(SET_TOWN_BELIEF( 0, "PLAYER_TWO", 2147483648))");
         },
         {"Fehler: DorfZ 1: Der Glaube an Player2 („2147483648“) ist größer, als das Spiel lesen kann "
          "(höchstens 2147483647)."}},
        {"a hut of a centre never confirmed",
         [this] {
             // A second centre placed but never confirmed: the hut's town 1 is never created,
             // which is an error, and the unconfirmed centre adds its own warning.
             place(TypeKey::DorfZ);
             set("Hütte 1", "c1", "Dorfzentrum 2");
             set("Hütte 1", "homezeile", R"(CREATE_ABODE(1, "1734.28,3271.23", "CELTIC_ABODE_A", 0, 1000, 0, 0))");
         },
         {"Fehler: Hütte 1: Zeile 29 des Skripts nennt die Stadt 1, die das Skript nicht vorher erstellt: "
          "Ihr Dorfzentrum wurde nie bestätigt. Bitte bestätigen Sie zuerst das Dorfzentrum.",
          "Warnung: DorfZ 2: Das Dorfzentrum wurde nie bestätigt: Das Skript enthält dafür fünf leere "
          "Zeilen."}},
        {"a villager of a centre that does not exist",
         [this] { set("DorfB 1", "c1", "Dorfzentrum  7"); },
         {"Warnung: DorfB 1: „Dorfzentrum  7“ nennt das Dorfzentrum „DorfZ 7“, das es nicht gibt; die "
          "Anweisung des Dorfbewohners nennt keine Stadt, er gehört nur zu seiner Hütte."}},
        {"one-way spell chances",
         [this] { set("mapoption", "magchance 1", "55"); },
         {"Warnung: Die Chancen der Einweg-Zauber in den Kartenoptionen schreibt keine Anweisung ins "
          "Skript: Das Spiel nimmt seine eigenen."}},
        {"the game's own chances as the options window stores them, in either number form",
         [this] {
             set("mapoption", "magchance 1", "1");
             set("mapoption", "magchance 2", "0");
             set("mapoption", "magchance 6", "0,1");
             set("mapoption", "magchance 18", "0.2");
         },
         {}},
        {"a name Windows keeps",
         [this] { set("mapoption", "name", "Con"); },
         {"Warnung: Den Namen „Con.txt“ hält Windows für ein Gerät frei: Das Spiel kann dieses Skript dort nicht "
          "öffnen. Bitte einen anderen Kartennamen wählen."}},
    };
    for (const auto& c : cases) {
        // Between cases the store is dropped and its database file removed, with nextRun before
        // and after, so each case starts from soundMap alone; a file that cannot be removed stops
        // the loop.
        nextRun();
        store.reset();
        ASSERT_TRUE(QFile::remove(dir.file("store/kavrel.sqlite3")));
        nextRun();
        soundMap();
        // Only the case's change is applied on top of the sound map, so any problem found comes
        // from that change.
        c.change();
        // The label is printed with a failing case.
        EXPECT_EQ(problems(), c.expected) << c.what;
    }
}

using MapCheckAgainstImportTest = MapCheckTest;

// Deleted objects give no lines, so nothing of them is a problem.
// Lines kept from an imported script go into the script as they are: one that cannot stand
// there keeps the export from writing, so the check calls it an error.
TEST_F(MapCheckTest, AKeptLineThatCannotStandInTheScriptIsAnError)
{
    soundMap();
    MapContent content = document->content();
    // Kept lines are numbered from 1 in this list: the second holds a line break and the third a
    // character that Windows-1252 lacks, while the first and the fourth give no problem.
    content.keptLines = {"SET_LAND_NUMBER(1)", "FIRST()\nSECOND()", "TEXT(\"\u2713\")", "SET_LAND_NUMBER(2)"};
    // Content is replaced as a whole so the kept lines take effect.
    document->replace(content, {}, true);
    EXPECT_EQ(problems(), QStringList({"Fehler: Die aus dem Skript übernommene Zeile 2 enthält einen Zeilenumbruch; "
                                       "im Skript muss jede Anweisung in einer Zeile stehen.",
                                       "Fehler: Die aus dem Skript übernommene Zeile 3 enthält das Zeichen „✓“ "
                                       "(U+2713), das Windows-1252 nicht darstellen kann."}));
}

TEST_F(MapCheckTest, DeletedObjectsAreNoProblem)
{
    soundMap();
    // The field gets a broken statement and is then deleted, so nothing of it may reach the list.
    const int field = place(TypeKey::Feld);
    set("Feld 1", "homezeile", "kaputt(\"");
    deleteObject(field);
    EXPECT_EQ(problems(), QStringList());
}

// Errors come first, then warnings, each in the order of the table.
TEST_F(MapCheckTest, ErrorsComeFirst)
{
    soundMap();
    // Three problems result: an unconfirmed field as a warning, a quote in the start message and a
    // hut of a missing centre, both as errors.
    place(TypeKey::Feld);
    set("mapoption", "message", "\"");
    set("Hütte 1", "c1", "Dorfzentrum 9");
    set("Hütte 1", "homezeile", R"(CREATE_ABODE(8, "1734.28,3271.23", "CELTIC_ABODE_A", 0, 1000, 0, 0))");
    const std::vector<MapProblem> found = checkMap(*document);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].severity, MapProblem::Severity::Error);
    // A problem of the whole map has index 0; the hut is object 4, the fourth one soundMap places.
    EXPECT_EQ(found[0].index, 0);
    EXPECT_EQ(found[1].object, "Hütte 1");
    EXPECT_EQ(found[1].index, 4);
    EXPECT_EQ(found[2].severity, MapProblem::Severity::Warning);
    // errorCount counts only errors, here two of the three problems.
    EXPECT_EQ(errorCount(found), 2);
}

// With the landscape's ground known, an object in the sea or off the land is named; the
// sample island's land lies in picture columns 266-746 and rows 731-1211.
TEST_F(MapCheckTest, NamesObjectsStandingInTheSea)
{
    soundMap();
    // The sample island's ground is read and dereferenced without a check.
    const Ground ground = *readGround(sampleIslandFile().bytes).ground;
    const struct {
        const char* what;
        qint16 x, y;
        // A null warning means the case expects no line at all.
        const char* warning; // none: nothing about the ground
    } cases[] = {
        {"on land", 346, 1091, nullptr},
        {"on the island's water", 296, 1211, "Warnung: Feld 1: Feld 1 steht im Wasser."},
        {"where no block lies", 50, 50, "Warnung: Feld 1: Feld 1 steht im Wasser."},
        {"outside the picture", 1700, 1091, "Warnung: Feld 1: Das Objekt liegt außerhalb der Landschaft (Bildpunkt 1700, 1091)."},
    };
    // The sound map's objects onto the land.
    for (int index = 1; index <= state().count(); ++index)
        document->moveObject(index, qint16(300 + 20 * index), 1000);
    // Moving the sound map's objects first puts objects 1 to 5 at x = 320 to 400 and y = 1000,
    // inside the land; the field is placed afterwards as object 6, and only it is moved by the
    // cases.
    const int field = place(TypeKey::Feld);
    set("Feld 1", "homezeile", R"(CREATE_FIELD("1734.28,3271.23", 0))");
    for (const auto& c : cases) {
        document->moveObject(field, c.x, c.y);
        QStringList found;
        // Passing the ground lets checkMap report water under objects; without it only the
        // landscape bounds are checked.
        for (const MapProblem& problem : checkMap(*document, &ground))
            found << problemLine(problem);
        EXPECT_EQ(found, c.warning ? QStringList{c.warning} : QStringList()) << c.what;
    }
    // Without the ground nothing is known of the sea; a deleted object stands nowhere.
    document->moveObject(field, 50, 50);
    // Without the ground, (50, 50) gives nothing, and a deleted object gives nothing even with the
    // ground.
    EXPECT_EQ(problems(), QStringList());
    deleteObject(field);
    EXPECT_TRUE(checkMap(*document, &ground).empty());
}

} // namespace

// An imported script: its kept lines are read as the game reads them, also once the map
// was saved and opened again, and the first citadel, which no script holds, is on the map.
TEST_F(MapCheckAgainstImportTest, ChecksKeptLinesAndCountsTheFirstCitadel)
{
    // The fixture script comes from a path macro given at build time.
    QFile file(TOLMARIX_ACCEPTANCE_FIXTURES "/four_player_map.txt");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArrayList lines = file.readAll().split('\n');
    // One computer player only: the script holds one citadel.
    lines.removeIf([](const QByteArray& line) {
        return line.contains("player_three") || line.contains("player_four");
    });
    // The appended fire fly has a whole number where the game expects a position, so it is kept as
    // a line the game cannot read.
    ImportedScript imported = importScript(lines.join('\n') + "CREATE_FIRE_FLY(1)\r\n");
    ASSERT_TRUE(imported.content) << imported.error.toStdString();
    // The import notes go to the document with the content, so the check can name the kept line by
    // its place in the script.
    document->replace(*imported.content, {}, true, imported.notes);
    // The kept line must be named with its number in the imported script.
    const QString kept = "Fehler: Die übernommene Zeile 102 des Skripts kann das Spiel nicht lesen: Das 1. Argument "
                         "von „CREATE_FIRE_FLY“ („1“) ist eine ganze Zahl, dort verlangt das Spiel eine Position.";
    const QString citadels = "Warnung: Die Karte hat nur eine Zitadelle; eine Mehrspielerkarte braucht mindestens zwei.";
    QStringList found = problems();
    EXPECT_TRUE(found.contains(kept)) << found.join('\n').toStdString();
    // The first citadel counts although no script line holds it, so the warning about having only
    // one citadel does not appear.
    EXPECT_FALSE(found.contains(citadels));

    const QString path = dir.file("Insel.tolmarix");
    // After saving and loading through MapFile, the same kept-line error must appear and the
    // citadel warning must still be absent.
    ASSERT_TRUE(MapFile::save(path, document->content()));
    MapFile::Read read = MapFile::load(path);
    ASSERT_TRUE(read.content);
    document->replace(*read.content, path, false);
    found = problems();
    EXPECT_TRUE(found.contains(kept)) << found.join('\n').toStdString();
    EXPECT_FALSE(found.contains(citadels));
}
