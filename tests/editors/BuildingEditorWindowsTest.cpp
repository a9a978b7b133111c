/*
 * Exercises the building editor windows end to end. Each test places objects, opens an editor,
 * fills its boxes through the widgets and clicks the confirming button. It then reads back from
 * the store the box texts and the generated script line. The fixture's helpers make the store
 * refuse writes and allow them again, and bring windows or the map back to the front. Across these
 * tests a refused or failed confirmation leaves the window open, keeps the typed texts and stores
 * nothing, while a stored one hides the window. Several tests reopen an editor and rely on the
 * same window object serving the next object.
 */
#include "document/MapEntries.h"
#include "editors/EditorWindow.h"
#include "model/TypeKey.h"
#include "support/ProgramFixture.h"
#include "workspace/MainWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Collects every item text of a combo box in order, so whole lists can be compared at once; an
// empty box gives an empty list.
QStringList entries(QComboBox* box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

// Shared by the stock and abode windows, which give this refusal both when the centre box is empty
// and when it holds the word without a number.
const QString kNoCentreNumber = "Im Feld „Welchem Dorfzentrum zugehörig?“ steht nach „Dorfzentrum“ keine Nummer. "
                                "Bitte ein Dorfzentrum aus der Liste wählen.";

class BuildingEditorWindowsTest : public ProgramFixture {
protected:
    // Undoes refuseStoreWrites(): the disk has room again.
    void allowStoreWrites()
    {
        // Opens the store file directly, bypassing the program's store, and drops the two triggers
        // that make writes fail; sqlite3_exec runs both statements in turn, and a failure is shown
        // through sqlite3_errmsg.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(dir.file("kavrel/kavrel.sqlite3").toUtf8().constData(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, "DROP TRIGGER full_insert; DROP TRIGGER full_update;", nullptr, nullptr, nullptr),
                  SQLITE_OK)
            << sqlite3_errmsg(db);
        // Closed here so the handle does not stay open beside the program's own connection.
        sqlite3_close(db);
    }
    // Brings an open window back to the front, as a click into it does.
    static void returnTo(QWidget* window)
    {
        // Raising and activating are only requests to the window system that complete later, hence
        // the wait before the test goes on.
        window->raise();
        window->activateWindow();
        ASSERT_TRUE(waitActive(window));
    }
    bool mainWindowShown() { return program->mainWindow().isVisible(); }
    // The user goes back to the map, where the next editor is opened from.
    void backToTheMap()
    {
        // Needed after windows that hide without showing the map, so the next editor is opened
        // from the map.
        program->showMainWindow();
        ASSERT_TRUE(waitActive(&program->mainWindow()));
    }
};

TEST_F(BuildingEditorWindowsTest, CitadelStoresTheChosenCreatureAndShowsTheMainWindow)
{
    // Two citadels, so the edited one is the second and its script names player_two.
    place(TypeKey::Zitadelle, 0, 0);
    place(TypeKey::Zitadelle, 100, 100);
    // A creature stored beforehand is what the window shows when it first opens.
    ASSERT_TRUE(store->write("Zitadelle 2", "creature", "Tiger").ok());
    const struct {
        const char* typed;
        const char* creatureStatement;
    } cases[] = {
        {"Wolf", R"(CREATE_CREATURE_FROM_FILE("player_two", 4, "ComputerControlledCreature", " 8, 8"))"},
        {"", R"(CREATE_CREATURE_FROM_FILE("player_two", 79, "ComputerControlledCreature", " 8, 8"))"},
        {"Löwe", R"(CREATE_CREATURE_FROM_FILE("player_two", 5, "ComputerControlledCreature", " 8, 8"))"},
    };
    // Holds what the box should show on the next opening: the text of the previous confirmation,
    // starting from the stored Tiger.
    QString shown = "Tiger";
    for (const auto& c : cases) {
        // Hidden first so that the check after confirming proves the citadel window shows the map
        // again.
        program->mainWindow().hide();
        EditorWindow* editor = openEditor(2);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->windowTitle(), "Eigenschaften – Zitadelle 2");
        EXPECT_EQ(control<QLabel>(editor, "Label1")->text(), "Welche Kreatur für Spieler 2???");
        auto* creature = control<QComboBox>(editor, "Kreatur");
        EXPECT_EQ(creature->currentText(), shown) << c.typed;
        typeInto(creature, c.typed);
        click(control<QPushButton>(editor, "ok_button"));

        // The number in the creature statement is the creature's position in the list shown by the
        // next test, counting from 0: Wolf is entry 4 and Löwe entry 5; an empty box gives 79.
        EXPECT_EQ(read("Zitadelle 2", "creature"), c.typed);
        EXPECT_EQ(read("Zitadelle 2", "Zeile"), c.creatureStatement);
        // The citadel statement is the same whichever creature is chosen.
        EXPECT_EQ(read("Zitadelle 2", "Zeile2"), R"(CREATE_CITADEL("1754.28,3191.23", 0, "player_two", 1745, 1000))");
        EXPECT_TRUE(editor->isHidden()) << c.typed;
        EXPECT_TRUE(mainWindowShown()) << c.typed;
        shown = c.typed;
    }
    EXPECT_TRUE(reporter.errors().isEmpty());
}

TEST_F(BuildingEditorWindowsTest, CitadelOffersTheCreaturesAndReloadsOnReturn)
{
    place(TypeKey::Zitadelle, 0, 0);
    place(TypeKey::Zitadelle, 100, 100);
    const int hut = place(TypeKey::Huette, 0, 0);
    ASSERT_TRUE(store->write("Zitadelle 2", "creature", "Oger").ok());
    EditorWindow* editor = openEditor(2);
    ASSERT_NE(editor, nullptr);
    auto* creature = control<QComboBox>(editor, "Kreatur");
    EXPECT_EQ(entries(creature),
              (QStringList{"Affe", "Kuh", "Tiger", "Leopard", "Wolf", "Löwe", "Pferd", "Schidkröte", "Zebra",
                           "Braunbär", "Eisbär", "Schaf", "Schimpanse", "Oger", "Mandrill", "Rhino", "Gorilla"}));
    // Typed but never confirmed.
    typeInto(creature, "Kuh");

    // Opening another object's editor and returning reloads the stored Oger, discarding the typed
    // Kuh.
    openEditor(hut);
    returnTo(editor);
    EXPECT_EQ(creature->currentText(), "Oger");
}

TEST_F(BuildingEditorWindowsTest, CitadelForgetsNothingOnAFailedWrite)
{
    place(TypeKey::Zitadelle, 0, 0);
    place(TypeKey::Zitadelle, 100, 100);
    place(TypeKey::Zitadelle, 0, 0);
    EditorWindow* editor = openEditor(2);
    ASSERT_NE(editor, nullptr);
    typeInto(control<QComboBox>(editor, "Kreatur"), "Wolf");
    click(control<QPushButton>(editor, "ok_button"));

    // The same window object now edits Zitadelle 3, so editor still points at it.
    openEditor(3);
    // From here every store write fails until allowStoreWrites.
    refuseStoreWrites();
    typeInto(control<QComboBox>(editor, "Kreatur"), "Tiger");
    click(control<QPushButton>(editor, "ok_button"));
    ASSERT_EQ(reporter.errors().size(), 1);
    EXPECT_TRUE(reporter.errors().first().startsWith("Die Einstellungen konnten nicht in"));
    EXPECT_TRUE(editor->isVisible());
    // The typed creature survives the failed write so the user can confirm again.
    EXPECT_EQ(control<QComboBox>(editor, "Kreatur")->currentText(), "Tiger");
    EXPECT_EQ(read("Zitadelle 3", "creature"), QString());
    EXPECT_EQ(read("Zitadelle 3", "Zeile"), QString());

    // A creature outside the list takes the number of the last stored confirmation.
    allowStoreWrites();
    // Drache is not in the list and gets 4, the number of the stored Wolf, not 2 from the Tiger
    // whose write failed.
    typeInto(control<QComboBox>(editor, "Kreatur"), "Drache");
    click(control<QPushButton>(editor, "ok_button"));
    EXPECT_EQ(read("Zitadelle 3", "Zeile"),
              R"(CREATE_CREATURE_FROM_FILE("player_three", 4, "ComputerControlledCreature", " 12, 12"))");
    // Placed at 0, 0, Zitadelle 3 gets a different position string, player_three and its own
    // offsets.
    EXPECT_EQ(read("Zitadelle 3", "Zeile2"), R"(CREATE_CITADEL("1654.28,3291.23", 0, "player_three", 1745, 1000))");
}

TEST_F(BuildingEditorWindowsTest, StoragePitAndWorkshopWindows)
{
    place(TypeKey::Zitadelle, 300, 200);
    // Two centres, and only the second has a tribe.
    place(TypeKey::DorfZ, 300, 200);
    place(TypeKey::DorfZ, 300, 200);
    ASSERT_TRUE(store->write("DorfZ 2", "Rasse", "GREEK").ok());
    const struct {
        TypeKey key;
        qint16 x, y;
        const char* section;
        const char* window;
        const char* caption;
        const char* secondLabel;
        const char* refusal;
        const char* statement;
    } cases[] = {
        {TypeKey::Lager, 100, 100, "Lager 1", "AForm2", "Eigenschaften des Lagers", "Nahrung:",
         "Im Feld „Nahrung“ steht keine Zahl. Bitte eine Menge eintragen, zum Beispiel 0.",
         R"(CREATE_ABODE(1, "1754.28,3191.23", "CELTIC_ABODE_STORAGE_PIT", 0, 1000, 100,-5))"},
        {TypeKey::Werkstatt, 0, 0, "Werkstatt 1", "AForm3", "Eigenschaften der Werkstätte", "Gerüste:",
         "Im Feld „Gerüste“ steht keine Zahl. Bitte eine Menge eintragen, zum Beispiel 0.",
         R"(CREATE_ABODE(1, "1654.28,3291.23", "GREEK_ABODE_WORKSHOP", 0, 1000, 100,-5))"},
    };
    for (const auto& c : cases) {
        reporter.boxes.clear();
        program->mainWindow().hide();
        // Placing inside the call gives each case a fresh object, the first of its kind.
        EditorWindow* editor = openEditor(place(c.key, c.x, c.y));
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->objectName(), c.window);
        EXPECT_EQ(editor->windowTitle(), QString(c.caption) + " – " + c.section);
        EXPECT_EQ(control<QLabel>(editor, "Label1")->text(), c.caption);
        EXPECT_EQ(control<QLabel>(editor, "Label2")->text(), "Holz:");
        EXPECT_EQ(control<QLabel>(editor, "Label3")->text(), c.secondLabel);
        EXPECT_EQ(control<QLabel>(editor, "Label4")->text(), "Welchem Dorfzentrum zugehörig?");
        auto* centre = control<QComboBox>(editor, "Combo1");
        auto* wood = control<QLineEdit>(editor, "holz_lager");
        auto* second = control<QLineEdit>(editor, "gerueste_lager");
        // These windows list centres with two spaces before the number.
        EXPECT_EQ(entries(centre), (QStringList{"Dorfzentrum  1", "Dorfzentrum  2"}));
        // Never confirmed: every box is empty, and nothing may be stored yet.
        EXPECT_EQ(centre->currentText(), QString());
        EXPECT_EQ(wood->text(), QString());
        EXPECT_EQ(second->text(), QString());
        auto* ok = control<QPushButton>(editor, "ok_button");
        // The first click with every box empty reports only the centre, so checking stops at the
        // first faulty box.
        click(ok);
        typeInto(centre, "Dorfzentrum  2");
        typeInto(wood, "0100");
        // Now the centre passes, the wood amount is accepted, and the empty second amount is
        // refused.
        click(ok);
        EXPECT_EQ(reporter.errors(), (QStringList{kNoCentreNumber, c.refusal})) << c.window;
        EXPECT_TRUE(editor->isVisible());
        // The typed text stays, and no key is written, not even the valid ones.
        EXPECT_EQ(wood->text(), "0100");
        EXPECT_EQ(read(c.section, "Zeile"), QString());
        EXPECT_EQ(read(c.section, "holz_lager"), QString());

        // A negative amount is accepted.
        typeInto(second, "-5");
        click(ok);
        // Dorfzentrum  2 becomes 1 at the start of the statement, the centre number minus one; the
        // stored 0100 appears there as 100, while the box text is stored unchanged.
        EXPECT_EQ(read(c.section, "Zeile"), c.statement);
        EXPECT_EQ(read(c.section, "c1"), "Dorfzentrum  2");
        EXPECT_EQ(read(c.section, "holz_lager"), "0100");
        EXPECT_EQ(read(c.section, "gerueste_lager"), "-5");
        EXPECT_TRUE(editor->isHidden()) << c.window;
        // Unlike the abode and villager windows, these windows show the map again.
        EXPECT_TRUE(mainWindowShown()) << c.window;
    }
}

TEST_F(BuildingEditorWindowsTest, StockWindowWithoutCentresShowsWhatIsStored)
{
    place(TypeKey::Zitadelle, 300, 200);
    const int pit = place(TypeKey::Lager, 100, 100);
    ASSERT_TRUE(store->write("Lager 1", "c1", "Dorfzentrum  4").ok());
    ASSERT_TRUE(store->write("Lager 1", "holz_lager", "12").ok());
    ASSERT_TRUE(store->write("Lager 1", "gerueste_lager", "34").ok());
    EditorWindow* editor = openEditor(pit);
    ASSERT_NE(editor, nullptr);
    // With no centre placed, the list is empty, yet the stored text naming an unplaced centre is
    // shown in the box.
    EXPECT_EQ(control<QComboBox>(editor, "Combo1")->count(), 0);
    EXPECT_EQ(control<QComboBox>(editor, "Combo1")->currentText(), "Dorfzentrum  4");
    EXPECT_EQ(control<QLineEdit>(editor, "holz_lager")->text(), "12");
    EXPECT_EQ(control<QLineEdit>(editor, "gerueste_lager")->text(), "34");
}

TEST_F(BuildingEditorWindowsTest, StockWindowFailedWriteStoresNothing)
{
    place(TypeKey::Zitadelle, 300, 200);
    place(TypeKey::DorfZ, 300, 200);
    EditorWindow* editor = openEditor(place(TypeKey::Werkstatt, 100, 100));
    ASSERT_NE(editor, nullptr);
    typeInto(control<QComboBox>(editor, "Combo1"), "Dorfzentrum  1");
    typeInto(control<QLineEdit>(editor, "holz_lager"), "1");
    typeInto(control<QLineEdit>(editor, "gerueste_lager"), "2");
    refuseStoreWrites();
    click(control<QPushButton>(editor, "ok_button"));
    ASSERT_EQ(reporter.errors().size(), 1);
    EXPECT_TRUE(reporter.errors().first().startsWith("Die Einstellungen konnten nicht in"));
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(control<QComboBox>(editor, "Combo1")->currentText(), "Dorfzentrum  1");
    // A fresh store reads the file itself, proving none of the four keys reached it.
    const std::unique_ptr<SettingsStore> reopened = reopenStore();
    for (const char* key : {"Zeile", "c1", "holz_lager", "gerueste_lager"})
        EXPECT_EQ(reopened->read(u"Werkstatt 1", QString(key)), QString()) << key;
}

TEST_F(BuildingEditorWindowsTest, VillagerWindow)
{
    place(TypeKey::Zitadelle, 300, 200);
    place(TypeKey::DorfZ, 300, 200);
    // Three huts and one big hut, of which only the huts are offered in the hut list.
    place(TypeKey::Huette, 300, 200);
    place(TypeKey::Huette, 300, 200);
    place(TypeKey::Huette, 0, 0);
    place(TypeKey::GrHuette, 300, 200);
    const int first = place(TypeKey::DorfB, 100, 100);
    const int second = place(TypeKey::DorfB, 0, 0);

    EditorWindow* editor = openEditor(first);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->objectName(), "AForm6");
    EXPECT_EQ(editor->windowTitle(), "Eigenschaften des Dorfbewohners – DorfB 1");
    auto* tribe = control<QComboBox>(editor, "stamm");
    auto* profession = control<QComboBox>(editor, "beruf");
    auto* age = control<QSlider>(editor, "Slider1");
    auto* centre = control<QComboBox>(editor, "Combo1");
    auto* hut = control<QComboBox>(editor, "Combo2");
    EXPECT_EQ(entries(tribe), (QStringList{"Kelten", "Azteken", "Indianer", "Japaner", "Tibetaner", "Griechen",
                                           "Wikinger", "Ägypter"}));
    EXPECT_EQ(entries(profession),
              (QStringList{"Bauer", "Hausfrau", "Förster", "Baumeister", "Missionar", "Händler", "Fischer"}));
    EXPECT_EQ(entries(centre), QStringList{"Dorfzentrum  1"});
    EXPECT_EQ(entries(hut), (QStringList{"Hütte  1", "Hütte  2", "Hütte  3"}));
    EXPECT_EQ(age->minimum(), 0);
    EXPECT_EQ(age->maximum(), 100);
    EXPECT_EQ(age->value(), 0);
    EXPECT_EQ(control<QLabel>(editor, "Label6")->text(),
              "ACHTUNG!!! MAXIMAL 2 BEWOHNER PRO HÜTTE UND 5 BEWOHNER PRO GROSSER HÜTTE!!!!!!!!");

    typeInto(tribe, "Kelten");
    typeInto(profession, "Bauer");
    typeInto(centre, "Dorfzentrum  1");
    typeInto(hut, "Hütte  3");
    // 35 steps of one move the age from 0 to 35.
    for (int step = 0; step < 35; ++step)
        QTest::keyClick(age, Qt::Key_Right);
    click(control<QPushButton>(editor, "aok4_button"));
    // The first position comes from the chosen Hütte 3 placed at 0, 0 and the second from the
    // villager at 100, 100; Kelten and Bauer become CELTIC_FARMER, followed by the age.
    EXPECT_EQ(read("DorfB 1", "menschzeile"),
              R"(CREATE_VILLAGER_POS("1654.28,3291.23", "1754.28,3191.23", "CELTIC_FARMER",35))");
    EXPECT_EQ(read("DorfB 1", "c1"), "Dorfzentrum  1");
    EXPECT_EQ(read("DorfB 1", "c2"), "Hütte  3");
    EXPECT_EQ(read("DorfB 1", "stamm"), "Kelten");
    EXPECT_EQ(read("DorfB 1", "alter"), "35");
    EXPECT_EQ(read("DorfB 1", "beruf"), "Bauer");
    EXPECT_TRUE(editor->isHidden());
    // The villager window hides without showing the map.
    EXPECT_FALSE(mainWindowShown());

    // A new villager starts from empty boxes and the age the previous one left.
    backToTheMap();
    // The same window objects are reused: the boxes were cleared but the slider kept 35.
    openEditor(second);
    EXPECT_EQ(tribe->currentText(), QString());
    EXPECT_EQ(profession->currentText(), QString());
    EXPECT_EQ(centre->currentText(), QString());
    EXPECT_EQ(hut->currentText(), QString());
    EXPECT_EQ(age->value(), 35);

    // Only three huts are placed.
    typeInto(hut, "Hütte  4");
    click(control<QPushButton>(editor, "aok4_button"));
    EXPECT_EQ(reporter.errors(),
              QStringList{"„Hütte  4“ ist keine gesetzte Hütte. Bitte im Feld „Welcher Hütte zugehörig?“ eine Hütte "
                          "aus der Liste wählen."});
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(hut->currentText(), "Hütte  4");
    EXPECT_EQ(read("DorfB 2", "menschzeile"), QString());
    EXPECT_EQ(read("DorfB 2", "c2"), QString());
}

TEST_F(BuildingEditorWindowsTest, VillagerRestoresTheStoredAge)
{
    place(TypeKey::Zitadelle, 300, 200);
    const int villager = place(TypeKey::DorfB, 0, 0);
    ASSERT_TRUE(store->write("DorfB 1", "alter", "77").ok());
    ASSERT_TRUE(store->write("DorfB 1", "beruf", "Fischer").ok());
    EditorWindow* editor = openEditor(villager);
    ASSERT_NE(editor, nullptr);
    // The stored age and profession fill the boxes on opening.
    EXPECT_EQ(control<QSlider>(editor, "Slider1")->value(), 77);
    EXPECT_EQ(control<QComboBox>(editor, "beruf")->currentText(), "Fischer");
    // No hut placed: the list stays as it is.
    EXPECT_EQ(control<QComboBox>(editor, "Combo2")->count(), 0);
}

TEST_F(BuildingEditorWindowsTest, VillagerShowsItsAgeBesideTheSlider)
{
    place(TypeKey::Zitadelle, 300, 200);
    EditorWindow* editor = openEditor(place(TypeKey::DorfB, 0, 0));
    ASSERT_NE(editor, nullptr);
    auto* age = control<QSlider>(editor, "Slider1");
    auto* shown = control<QLabel>(editor, "Label7");
    EXPECT_EQ(shown->text(), "0");
    // Starting from 0: Right adds 1, PageUp adds 10, End and Home jump to 100 and 0, and Left
    // takes 1 from 100.
    const std::pair<Qt::Key, const char*> keys[] = {{Qt::Key_Right, "1"}, {Qt::Key_PageUp, "11"}, {Qt::Key_End, "100"},
                                                    {Qt::Key_Left, "99"}, {Qt::Key_Home, "0"}};
    for (const auto& [key, years] : keys) {
        QTest::keyClick(age, key);
        EXPECT_EQ(shown->text(), QString(years));
    }
    // The label is vertically centred on the slider and lies entirely to its right.
    EXPECT_EQ(shown->y() + shown->height() / 2, age->y() + age->height() / 2);
    EXPECT_GT(shown->x(), age->x() + age->width() - 1);
}

TEST_F(BuildingEditorWindowsTest, VillagerForgetsNothingOnAFailedWrite)
{
    place(TypeKey::Zitadelle, 300, 200);
    place(TypeKey::Huette, 0, 0);
    const int first = place(TypeKey::DorfB, 100, 100);
    const int second = place(TypeKey::DorfB, 100, 100);
    EditorWindow* editor = openEditor(first);
    ASSERT_NE(editor, nullptr);
    auto* tribe = control<QComboBox>(editor, "stamm");
    auto* profession = control<QComboBox>(editor, "beruf");
    auto* ok = control<QPushButton>(editor, "aok4_button");
    // Wikinger and Missionar give NORSE_SHEPHERD; the age stays 0 because the slider is never
    // moved.
    typeInto(tribe, "Wikinger");
    typeInto(profession, "Missionar");
    typeInto(control<QComboBox>(editor, "Combo2"), "Hütte  1");
    click(ok);
    EXPECT_EQ(read("DorfB 1", "menschzeile"),
              R"(CREATE_VILLAGER_POS("1654.28,3291.23", "1754.28,3191.23", "NORSE_SHEPHERD",0))");

    backToTheMap();
    openEditor(second);
    typeInto(control<QComboBox>(editor, "Combo2"), "Hütte  1");
    typeInto(tribe, "Kelten");
    typeInto(profession, "Bauer");
    refuseStoreWrites();
    click(ok);
    EXPECT_EQ(reporter.errors().size(), 1);
    EXPECT_EQ(read("DorfB 2", "menschzeile"), QString());

    allowStoreWrites();
    // Kelte and Bäcker are not list entries; the statement repeats the last stored confirmation's
    // NORSE_SHEPHERD, and the failed Kelten and Bauer attempt leaves no trace.
    typeInto(tribe, "Kelte");
    typeInto(profession, "Bäcker");
    click(ok);
    EXPECT_EQ(read("DorfB 2", "menschzeile"),
              R"(CREATE_VILLAGER_POS("1654.28,3291.23", "1754.28,3191.23", "NORSE_SHEPHERD",0))");
}

TEST_F(BuildingEditorWindowsTest, AbodeFamilyWindows)
{
    place(TypeKey::Zitadelle, 300, 200);
    place(TypeKey::DorfZ, 300, 200);
    place(TypeKey::DorfZ, 400, 200);
    ASSERT_TRUE(store->write("DorfZ 1", "Rasse", "INDIAN").ok());
    ASSERT_TRUE(store->write("DorfZ 2", "Rasse", "NORSE").ok());
    // The first centre is deleted: still listed, still found, still of its tribe.
    program->state().mouseX = 305;
    program->state().mouseY = 205;
    deleteCurrent();
    // The first number is the centre number minus one, and the prefix is that centre's stored
    // Rasse: Dorfzentrum 1 gives 0 and INDIAN, Dorfzentrum 2 gives 1 and NORSE.
    const struct {
        TypeKey key;
        const char* section;
        const char* window;
        const char* caption;
        const char* warning; // nullptr: the window has none
        const char* centre;
        const char* statement;
    } cases[] = {
        {TypeKey::Huette, "Hütte 1", "AForm7", "Eigenschaften Hütte",
         "ACHTUNG!!! MAXIMAL 2 BEWOHNER PRO HÜTTE!!!!!!!!!!", "Dorfzentrum 1",
         R"(CREATE_ABODE(0, "1754.28,3191.23", "INDIAN_ABODE_A", 0, 1000, 0, 0))"},
        {TypeKey::GrHuette, "GrHütte 1", "AForm10", "Eigenschaften der Großen Hütte",
         "ACHTUNG!!! MAXIMAL 5 BEWOHNER PRO HÜTTE!!!!!!!!!!", "Dorfzentrum 1",
         R"(CREATE_ABODE(0, "1754.28,3191.23", "INDIAN_ABODE_E", 0, 1000, 0, 0))"},
        {TypeKey::Friedhof, "Friedhof 1", "AForm9", "Eigenschaften des Friedhofes", nullptr, "Dorfzentrum 2",
         R"(CREATE_ABODE(1, "1754.28,3191.23", "NORSE_ABODE_GRAVEYARD", 0, 1000, 0, 0))"},
        {TypeKey::Feld, "Feld 1", "AForm8", "Eigenschaften des Feldes", nullptr, "Dorfzentrum 2",
         R"(CREATE_NEW_TOWN_FIELD(1, "1754.28,3191.23", 0, 0.000000))"},
        {TypeKey::WWunder, "WWunder 1", "AForm12", "Eigenschaften des Weltwunders", nullptr, "Dorfzentrum 1",
         R"(CREATE_ABODE(0, "1754.28,3191.23", "INDIAN_ABODE_WONDER", 0, 1000, 0, 0))"},
        {TypeKey::KGarten, "KGarten 1", "AForm13", "Eigenschaften des Kindergartens", nullptr, "Dorfzentrum 2",
         R"(CREATE_ABODE(1, "1754.28,3191.23", "NORSE_ABODE_CRECHE", 0, 1000, 0, 0))"},
    };
    for (const auto& c : cases) {
        EditorWindow* editor = openEditor(place(c.key, 100, 100));
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->objectName(), c.window);
        EXPECT_EQ(editor->windowTitle(), QString(c.caption) + " – " + c.section);
        EXPECT_EQ(control<QLabel>(editor, "Label4")->text(), "Welchem Dorfzentrum zugehörig?");
        // findChild rather than control, since four of these windows have no Label1.
        auto* warning = editor->findChild<QLabel*>("Label1");
        EXPECT_EQ(warning ? warning->text() : QString(), c.warning ? QString(c.warning) : QString()) << c.window;
        auto* centre = control<QComboBox>(editor, "Combo1");
        // Single spaces here, unlike the stock windows, and the deleted centre 1 is still listed.
        EXPECT_EQ(entries(centre), (QStringList{"Dorfzentrum 1", "Dorfzentrum 2"}));
        typeInto(centre, c.centre);
        click(control<QPushButton>(editor, "ok_button"));
        EXPECT_EQ(read(c.section, "homezeile"), c.statement);
        EXPECT_EQ(read(c.section, "c1"), c.centre);
        EXPECT_TRUE(editor->isHidden()) << c.window;
        EXPECT_FALSE(mainWindowShown()) << c.window;
    }
    EXPECT_TRUE(reporter.errors().isEmpty());
}

TEST_F(BuildingEditorWindowsTest, AbodeWindowKeepsItsObject)
{
    place(TypeKey::Zitadelle, 300, 200);
    place(TypeKey::DorfZ, 300, 200);
    EditorWindow* editor = openEditor(place(TypeKey::Huette, 100, 100));
    ASSERT_NE(editor, nullptr);
    // The new hut becomes current, yet the open window still writes Hütte 1.
    place(TypeKey::Huette, 0, 0); // becomes the current object
    typeInto(control<QComboBox>(editor, "Combo1"), "Dorfzentrum 1");
    click(control<QPushButton>(editor, "ok_button"));
    // Dorfzentrum 1 has no stored Rasse here, so nothing precedes _ABODE_A.
    EXPECT_EQ(read("Hütte 1", "homezeile"), R"(CREATE_ABODE(0, "1754.28,3191.23", "_ABODE_A", 0, 1000, 0, 0))");
    EXPECT_EQ(read("Hütte 2", "homezeile"), QString());
}

TEST_F(BuildingEditorWindowsTest, AbodeWindowRefusesACentreThatIsNotPlaced)
{
    place(TypeKey::Zitadelle, 300, 200);
    place(TypeKey::DorfZ, 300, 200);
    EditorWindow* editor = openEditor(place(TypeKey::GrHuette, 100, 100));
    ASSERT_NE(editor, nullptr);
    auto* centre = control<QComboBox>(editor, "Combo1");
    auto* ok = control<QPushButton>(editor, "ok_button");
    // Two confirmations, each refused with its own message: first an unplaced number, then no
    // number at all.
    typeInto(centre, "Dorfzentrum 5");
    click(ok);
    typeInto(centre, "Dorfzentrum");
    click(ok);
    EXPECT_EQ(reporter.errors(),
              (QStringList{"„Dorfzentrum 5“ ist kein gesetztes Dorfzentrum. Bitte im Feld „Welchem Dorfzentrum "
                           "zugehörig?“ ein Dorfzentrum aus der Liste wählen.",
                           kNoCentreNumber}));
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(centre->currentText(), "Dorfzentrum");
    EXPECT_EQ(read("GrHütte 1", "homezeile"), QString());
    EXPECT_EQ(read("GrHütte 1", "c1"), QString());
}

TEST_F(BuildingEditorWindowsTest, WonderWindowRefusesACentreWithoutTribe)
{
    place(TypeKey::Zitadelle, 300, 200);
    place(TypeKey::DorfZ, 300, 200);
    EditorWindow* editor = openEditor(place(TypeKey::WWunder, 100, 100));
    ASSERT_NE(editor, nullptr);
    typeInto(control<QComboBox>(editor, "Combo1"), "Dorfzentrum 1");
    click(control<QPushButton>(editor, "ok_button"));
    EXPECT_EQ(reporter.errors(), QStringList{"„Dorfzentrum 1“ hat noch keinen Stamm, den das Spiel kennt. Bitte "
                                             "zuerst im Dorfzentrum einen Stamm wählen und mit OK bestätigen."});
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(read("WWunder 1", "homezeile"), QString());
    EXPECT_EQ(read("WWunder 1", "c1"), QString());

    // Once the centre has its tribe, the same choice is taken.
    ASSERT_TRUE(store->write("DorfZ 1", "Rasse", "GREEK").ok());
    click(control<QPushButton>(editor, "ok_button"));
    EXPECT_EQ(read("WWunder 1", "homezeile"),
              R"(CREATE_ABODE(0, "1754.28,3191.23", "GREEK_ABODE_WONDER", 0, 1000, 0, 0))");
    EXPECT_TRUE(editor->isHidden());
}

TEST_F(BuildingEditorWindowsTest, AbodeWindowWithoutCentresShowsWhatIsStored)
{
    place(TypeKey::Zitadelle, 300, 200);
    const int field = place(TypeKey::Feld, 100, 100);
    ASSERT_TRUE(store->write("Feld 1", "c1", "Dorfzentrum 4").ok());
    EditorWindow* editor = openEditor(field);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(control<QComboBox>(editor, "Combo1")->count(), 0);
    // As with the stock window, the stored text is shown although the list is empty.
    EXPECT_EQ(control<QComboBox>(editor, "Combo1")->currentText(), "Dorfzentrum 4");
}

TEST_F(BuildingEditorWindowsTest, AbodeWindowFailedWriteStoresNothing)
{
    place(TypeKey::Zitadelle, 300, 200);
    place(TypeKey::DorfZ, 300, 200);
    EditorWindow* editor = openEditor(place(TypeKey::Friedhof, 100, 100));
    ASSERT_NE(editor, nullptr);
    typeInto(control<QComboBox>(editor, "Combo1"), "Dorfzentrum 1");
    refuseStoreWrites();
    click(control<QPushButton>(editor, "ok_button"));
    ASSERT_EQ(reporter.errors().size(), 1);
    EXPECT_TRUE(reporter.errors().first().startsWith("Die Einstellungen konnten nicht in"));
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(control<QComboBox>(editor, "Combo1")->currentText(), "Dorfzentrum 1");
    // Read through a reopened store so that only what reached the file counts.
    EXPECT_EQ(reopenStore()->read(u"Friedhof 1", u"homezeile"), QString());
}

} // namespace
