/*
 * Tests for the map options window under a German locale. They cover its controls, captions and
 * layout, and the thirty spell chances. The chances are typed as percentages and stored as
 * fractions with a decimal comma under "magchance 1" to "magchance 30" in the "mapoption" section;
 * the map name and start message go under "name" and "message". OK stores and hides the window and
 * keeps the texts, while Escape or closing stores nothing and brings back the defaults on the next
 * open. Bad chances, refused names and failed writes leave the store empty and the window open.
 */
#include "document/MapDocument.h"
#include "editors/MapOptionsWindow.h"
#include "export/MapCheck.h"
#include "support/ProgramFixture.h"
#include "workspace/MainWindow.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

namespace {

// One row of the chance grid: its label caption, the object name of its box, the percent shown
// before any edit, and what confirming that percent stores.
struct ChanceRow {
    const char* caption;
    const char* box;
    const char* percent;
    const char* storedDefault; // on a German system
};

// Listed in the order of the stored keys, so entry i is stored as "magchance i+1" and "TELEPORT"
// at index 17 is "magchance 18". The stored default is the percent divided by 100, written with a
// comma: "20" becomes "0,2".
const ChanceRow kRows[] = {
    {"Feuerball:", "FIRE", "100", "1"},
    {"Feuerball Stufe 1:", "FIRE_PU1", "0", "0"},
    {"Donnerkeil:", "LIGHTNING_BOLT", "100", "1"},
    {"Donnerkeil Stufe 1:", "LIGHTNING_BOLT_PU1", "0", "0"},
    {"Donnerkeil Stufe 2:", "LIGHTNING_BOLT_PU2", "0", "0"},
    {"Megablast:", "BEAM_EXPLOSION", "10", "0,1"},
    {"Megablast Stufe 1:", "BEAM_EXPLOSION_PU1", "0", "0"},
    {"Megablast Stufe 2:", "BEAM_EXPLOSION_PU2", "0", "0"},
    {"Sturm:", "STORM", "100", "1"},
    {"Sturm Stufe 1:", "STORM_PU1", "0", "0"},
    {"Sturm Stufe 2:", "STORM_PU2", "0", "0"},
    {"Nahrung:", "FOOD", "100", "1"},
    {"Nahrung Stufe 1:", "FOOD_PU1", "0", "0"},
    {"Wasser:", "WATER", "100", "1"},
    {"Wasser Stufe 1:", "WATER_PU1", "0", "0"},
    {"Holz:", "WOOD", "100", "1"},
    {"Natur:", "NATURE", "100", "1"},
    {"Teleport:", "TELEPORT", "20", "0,2"},
    {"Heilung:", "HEAL", "100", "1"},
    {"Heilung Stufe 1:", "HEAL_PU1", "0", "0"},
    {"Vogelschwarm:", "FLYING_FLOCK", "50", "0,5"},
    {"Wolfsrudel:", "GROUND_FLOCK", "50", "0,5"},
    {"Zwergenwuchs:", "CREATURE_SPELL_SMALL", "20", "0,2"},
    {"Stärke:", "CREATURE_SPELL_STRONG", "20", "0,2"},
    {"Riesenwuchs:", "CREATURE_SPELL_BIG", "20", "0,2"},
    {"Eis:", "CREATURE_SPELL_FREEZE", "20", "0,2"},
    {"Unsichtbarkeit:", "CREATURE_SPELL_INVISIBLE", "20", "0,2"},
    {"Mitleid:", "CREATURE_SPELL_COMPASSION", "20", "0,2"},
    {"Zorn:", "CREATURE_SPELL_ANGRY", "20", "0,2"},
    {"Heilige Fliegen:", "CREATURE_SPELL_ITCHY", "20", "0,2"},
};

class MapOptionsWindowTest : public ProgramFixture {
protected:
    // saved_ is built before this body runs, so it holds the locale that was the default before
    // German is set. The destructor puts that locale back.
    MapOptionsWindowTest() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    ~MapOptionsWindowTest() override { QLocale::setDefault(saved_); }

    MapOptionsWindow* open()
    {
        // The program owns a single options window, and every open() shows that same object. This
        // is why texts kept after OK are visible again.
        MapOptionsWindow* window = &program->mapOptions();
        window->show();
        window->activateWindow();
        EXPECT_TRUE(waitActive(window));
        return window;
    }
    // Looks the box up by object name on every call, so it also works on a window reopened since.
    QLineEdit* box(const char* name) { return control<QLineEdit>(&program->mapOptions(), name); }
    // Chances are numbered from 1, one above the index into kRows.
    QString chance(int index) { return read("mapoption", QString("magchance %1").arg(index)); }

private:
    QLocale saved_;
};

TEST_F(MapOptionsWindowTest, ShowsItsControlsWithTheDesignDefaults)
{
    MapOptionsWindow* window = open();
    EXPECT_EQ(window->objectName(), "AForm5");
    EXPECT_EQ(window->windowTitle(), "Mapoptionen");
    EXPECT_EQ(control<QLabel>(window, "Label1")->text(), "Mapoptionen");
    EXPECT_EQ(control<QGroupBox>(window, "chance_zauber_gb")->title(),
              "Chance um einen Einwegzauber zu finden: (In Prozent)");
    EXPECT_EQ(control<QLabel>(window, "ChancenHinweis")->text(),
              "Keine Anweisung des Skripts trägt diese Chancen: Das Spiel nimmt seine eigenen.");
    EXPECT_EQ(control<QPushButton>(window, "ok_button")->text(), "&OK");
    EXPECT_EQ(box("name_karte")->text(), QString());
    EXPECT_EQ(box("startnachricht_karte")->text(), QString());

    QHash<QWidget*, QString> captions;
    // Captions are matched through each label's buddy, so a box's caption is the text of the label
    // set to it, not of the nearest label.
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->buddy())
            captions.insert(label->buddy(), label->text());
    }
    EXPECT_EQ(captions.value(box("name_karte")), "Name der Karte:");
    EXPECT_EQ(captions.value(box("startnachricht_karte")), "Nachricht am Start des Spieles:");
    for (int i = 0; i < 30; ++i) {
        QLineEdit* chanceBox = box(kRows[i].box);
        ASSERT_NE(chanceBox, nullptr);
        EXPECT_EQ(chanceBox->text(), kRows[i].percent) << kRows[i].box;
        EXPECT_EQ(captions.value(chanceBox), kRows[i].caption) << kRows[i].box;
        // Rows 1 to 15 on the left, 16 to 30 on the right, each from top to bottom.
        QLineEdit* columnHead = box(i < 15 ? "FIRE" : "WOOD");
        EXPECT_EQ(chanceBox->x(), columnHead->x()) << kRows[i].box;
        // The first row of each column, where i is 0 or 15, has no row above it to compare with.
        if (i % 15 != 0) {
            EXPECT_GT(chanceBox->y(), box(kRows[i - 1].box)->y()) << kRows[i].box;
        }
    }
    // The second column starts level with the first and to its right.
    EXPECT_GT(box("WOOD")->x(), box("FIRE")->x());
    EXPECT_EQ(box("WOOD")->y(), box("FIRE")->y());
}

TEST_F(MapOptionsWindowTest, ConfirmingTheDefaultsStoresEveryChanceAndTheMapTexts)
{
    MapOptionsWindow* window = open();
    // Quotes and the leading and trailing spaces are expected to be stored exactly as typed.
    typeInto(box("name_karte"), "Die \"grosse\" Schlacht ");
    typeInto(box("startnachricht_karte"), " Viel Glueck!");
    click(control<QPushButton>(window, "ok_button"));

    EXPECT_TRUE(reporter.errors().isEmpty());
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(chance(i + 1), kRows[i].storedDefault) << "magchance " << i + 1;
    EXPECT_EQ(read("mapoption", "name"), "Die \"grosse\" Schlacht ");
    EXPECT_EQ(read("mapoption", "message"), " Viel Glueck!");
    EXPECT_TRUE(window->isHidden());
    // OK hides only the options window; the main window stays shown.
    EXPECT_TRUE(program->mainWindow().isVisible());

    // Hidden, not gone: the texts last entered are there again.
    open();
    EXPECT_EQ(box("name_karte")->text(), "Die \"grosse\" Schlacht ");
}

TEST_F(MapOptionsWindowTest, ChancesAreReadInTheUsersLocaleWithoutLimit)
{
    MapOptionsWindow* window = open();
    typeInto(box("name_karte"), "Karte"); // a map without a name is refused
    // There is no upper limit, so 150 percent is stored as "1,5". "12,5" with the German decimal
    // comma becomes "0,125", and 0 stays "0".
    typeInto(box("FIRE"), "150");
    typeInto(box("STORM"), "12,5");
    typeInto(box("CREATURE_SPELL_ITCHY"), "0");
    click(control<QPushButton>(window, "ok_button"));

    EXPECT_TRUE(reporter.errors().isEmpty());
    EXPECT_EQ(chance(1), "1,5");
    EXPECT_EQ(chance(9), "0,125");
    EXPECT_EQ(chance(30), "0");
    // Row 6 was not touched and keeps its default of 10 percent, stored as "0,1".
    EXPECT_EQ(chance(6), "0,1");
}

TEST_F(MapOptionsWindowTest, BoxWithoutANumberStopsBeforeAnythingIsStored)
{
    // An empty box, a word and a number with a dot instead of the German comma must each be
    // refused.
    const char* notNumbers[] = {"", "viel", "12.5"};
    MapOptionsWindow* window = open();
    typeInto(box("name_karte"), "Karte");
    typeInto(box("FIRE"), "150");
    for (const char* typed : notNumbers) {
        // Clears the messages caught so far, so each round counts only its own error.
        reporter.boxes.clear();
        typeInto(box("TELEPORT"), typed);
        click(control<QPushButton>(window, "ok_button"));

        ASSERT_EQ(reporter.errors().size(), 1) << typed;
        EXPECT_TRUE(reporter.errors().first().contains("„Teleport“")) << reporter.errors().first().toStdString();
        // A store size of 0 shows that not even the valid name and the 150 in "FIRE" were written.
        // The chances are checked before anything is stored.
        EXPECT_EQ(store->size(), 0) << typed;
        EXPECT_TRUE(window->isVisible()) << typed;
        EXPECT_EQ(box("TELEPORT")->text(), typed);
        EXPECT_EQ(box("FIRE")->text(), "150");
        EXPECT_EQ(box("name_karte")->text(), "Karte");
    }
}

TEST_F(MapOptionsWindowTest, ClosingWithoutOkStoresNothingAndBringsBackTheDefaults)
{
    MapOptionsWindow* window = open();
    typeInto(box("name_karte"), "Karte");
    typeInto(box("startnachricht_karte"), "Hallo");
    typeInto(box("FIRE"), "5");
    // Escape hides the window just as closing does; both drop what was typed, unlike OK.
    QTest::keyClick(box("FIRE"), Qt::Key_Escape);
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ(store->size(), 0);

    open();
    EXPECT_EQ(box("name_karte")->text(), QString());
    EXPECT_EQ(box("startnachricht_karte")->text(), QString());
    EXPECT_EQ(box("FIRE")->text(), "100");

    typeInto(box("TELEPORT"), "75");
    window->close();
    EXPECT_TRUE(window->isHidden());
    open();
    // Closing without OK brought the box back to its default of 20 percent.
    EXPECT_EQ(box("TELEPORT")->text(), "20");
    EXPECT_EQ(store->size(), 0);
}

TEST_F(MapOptionsWindowTest, FailedStoreWriteKeepsTheWindowAndItsTexts)
{
    MapOptionsWindow* window = open();
    typeInto(box("name_karte"), "Karte");
    // From here every store write fails.
    refuseStoreWrites();
    click(control<QPushButton>(window, "ok_button"));

    ASSERT_EQ(reporter.errors().size(), 1);
    EXPECT_TRUE(reporter.errors().first().contains("disk is full"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(box("name_karte")->text(), "Karte");
    // Nothing reached the store, although the window kept the name.
    EXPECT_EQ(read("mapoption", "name"), QString());
}

// A name that would write the script elsewhere than asked, or a hidden file, is refused
// where it is typed: nothing is stored and the window stays open on the name.
TEST_F(MapOptionsWindowTest, NamesThatWriteNoScriptInTheFolderAreRefused)
{
    // Each refused name is paired with the exact message expected. A name of spaces is refused
    // like an empty one, because the script would be a hidden file.
    const struct {
        const char* name;
        const char* refusal;
    } cases[] = {
        {"", "Die Karte hat keinen Namen; das Skript hieße „.txt“ und wäre eine versteckte Datei. Bitte unter „Name der "
             "Karte“ einen Namen eintragen. Es wurde nichts gespeichert."},
        {"   ", "Die Karte hat keinen Namen; das Skript hieße „   .txt“ und wäre eine versteckte Datei. Bitte unter „Name "
                "der Karte“ einen Namen eintragen. Es wurde nichts gespeichert."},
        {"../Notizen", "Der Kartenname „../Notizen“ führt mit „..“ aus dem Ordner des Editors hinaus; das Skript wird "
                       "nur dort oder in einen Ordner darin geschrieben. Bitte einen Namen ohne „..“ eintragen. Es "
                       "wurde nichts gespeichert."},
        {"Karten/../../x", "Der Kartenname „Karten/../../x“ führt mit „..“ aus dem Ordner des Editors hinaus; das "
                           "Skript wird nur dort oder in einen Ordner darin geschrieben. Bitte einen Namen ohne „..“ "
                           "eintragen. Es wurde nichts gespeichert."},
        {"/home/spieler/Karte", "Der Kartenname „/home/spieler/Karte“ ist ein absoluter Pfad; das Skript wird nur in "
                                "den Ordner des Editors oder einen Ordner darin geschrieben. Bitte einen Namen ohne "
                                "„/“ am Anfang eintragen. Es wurde nichts gespeichert."},
        {"Karten/", "Der Kartenname „Karten/“ endet mit einem Ordner, nicht mit einem Dateinamen. Bitte nach dem "
                    "letzten „/“ einen Namen eintragen. Es wurde nichts gespeichert."},
    };
    // Each case opens the window and closes it afterwards, which brings the boxes back to their
    // defaults for the next case.
    for (const auto& c : cases) {
        reporter.boxes.clear();
        MapOptionsWindow* window = open();
        typeInto(box("name_karte"), QString::fromUtf8(c.name));
        click(control<QPushButton>(window, "ok_button"));
        ASSERT_EQ(reporter.errors().size(), 1) << c.name;
        EXPECT_EQ(reporter.errors()[0].toStdString(), c.refusal);
        EXPECT_TRUE(window->isVisible()) << c.name;
        EXPECT_EQ(store->size(), 0) << c.name;
        window->close();
    }
    // Dots in a name and a folder below the editor's are fine.
    for (const QString name : {"..Karte..", "Karten/Insel", "a/./b"}) {
        reporter.boxes.clear();
        MapOptionsWindow* window = open();
        typeInto(box("name_karte"), name);
        click(control<QPushButton>(window, "ok_button"));
        EXPECT_TRUE(reporter.errors().isEmpty()) << name.toStdString();
        EXPECT_EQ(read("mapoption", "name"), name);
    }
}

// The name and the start message framed while typed for what the check would say of them,
// with its sentence; a text the check takes shows the box's own tip. After OK the check
// says the same; where OK refuses the text, the check says it of the text once stored.
TEST_F(MapOptionsWindowTest, NameAndStartMessageAreFramedWithTheChecksSentence)
{
    // Per case: the box, the problem text, the sentence expected both as tooltip and from the
    // check, a text the check accepts, and whether OK refuses the problem text.
    const struct {
        const char* box;
        const char* typed;
        const char* sentence;
        const char* fine;
        bool okRefuses;
    } cases[] = {
        {"name_karte", "3,5",
         "Der Kartenname (Zeile 10 des Skripts) kann das Spiel nicht lesen: Der Text „3,5“ besteht aus zwei Zahlen "
         "mit einem Komma und wird als Position gelesen; dort muss ein Text stehen.",
         "Insel 3", false},
        {"startnachricht_karte", " 8, -.5",
         "Die Startnachricht (Zeile 11 des Skripts) kann das Spiel nicht lesen: Der Text „ 8, -.5“ besteht aus zwei "
         "Zahlen mit einem Komma und wird als Position gelesen; dort muss ein Text stehen.",
         "8, 8 und mehr", false},
        {"startnachricht_karte", "Sag \"Hallo\"",
         "Die Startnachricht (Zeile 11 des Skripts) kann das Spiel nicht lesen: ein Text enthält ein doppeltes "
         "Anführungszeichen.",
         "Sag Hallo", false},
        {"name_karte", "Karte ā",
         "Der Kartenname enthält das Zeichen „ā“ (U+0101), das Windows-1252 nicht darstellen kann.", "Karte ä",
         false},
        {"name_karte", "con",
         "Den Namen „con.txt“ hält Windows für ein Gerät frei: Das Spiel kann dieses Skript dort nicht öffnen. Bitte "
         "einen anderen Kartennamen wählen.",
         "console", false},
        {"name_karte", " ",
         "Die Karte hat keinen Namen; das Skript hieße „ .txt“ und wäre eine versteckte Datei. Bitte unter „Name der "
         "Karte“ einen Namen eintragen.",
         "Karte", true},
        {"startnachricht_karte", "Los\tgeht's",
         "Die Startnachricht (Zeile 11 des Skripts) enthält in einem Text einen Tabulator; das Spiel liest die Zeile "
         "womöglich nicht so, wie sie gemeint ist.",
         "Los geht's", true},
    };
    // One window serves every case; OK hides it, and open() at the end of each round shows it
    // again.
    MapOptionsWindow* window = open();
    for (const auto& c : cases) {
        // Both boxes start each round on accepted texts, so only the box under test carries a
        // problem.
        typeInto(box("name_karte"), "Karte");
        typeInto(box("startnachricht_karte"), "Viel Glück");
        QLineEdit* text = box(c.box);
        // The box's own tip is saved so the test can see it come back once the text is accepted.
        const QString ownTip = text->toolTip();

        typeInto(text, c.fine);
        // An accepted text leaves the "checkProblem" property empty and the box's own tip in
        // place.
        EXPECT_TRUE(text->property("checkProblem").toString().isEmpty()) << c.fine;
        EXPECT_EQ(text->toolTip(), ownTip);
        if (QString(c.typed).contains('\t')) {
            // A tab cannot be typed into a box, only pasted.
            QGuiApplication::clipboard()->setText(c.typed);
            text->setFocus();
            text->selectAll();
            QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
            ASSERT_EQ(text->text(), c.typed);
        } else {
            typeInto(text, c.typed);
        }
        // A problem text gets a border in the style sheet and the check's sentence as its tooltip.
        EXPECT_TRUE(text->styleSheet().contains("border")) << c.typed;
        EXPECT_EQ(text->toolTip(), c.sentence);

        reporter.boxes.clear();
        click(control<QPushButton>(window, "ok_button"));
        EXPECT_EQ(reporter.errors().isEmpty(), !c.okRefuses) << c.typed;
        // Where OK refuses, the text is stored directly through confirmMapOptions, so the check
        // can still be run on the stored text.
        if (c.okRefuses) {
            StoreBatch batch(kMapSection);
            // The name box is stored under "name", the start message under "message".
            batch.set(c.box == QStringLiteral("name_karte") ? "name" : "message", text->text());
            ASSERT_TRUE(program->document().confirmMapOptions(batch, {}).ok());
        }
        // The check must report, at index 0, exactly the sentence that was shown as the tooltip.
        const std::vector<MapProblem> problems = checkMap(program->document());
        EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [&](const MapProblem& problem) {
            return problem.index == 0 && problem.text == c.sentence;
        })) << c.sentence;
        open();
    }
}

} // namespace
