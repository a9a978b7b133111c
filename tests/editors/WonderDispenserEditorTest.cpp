/*
 * Drives the wonder dispenser editor through the program fixture and checks its controls and its
 * statement. Each test places objects, opens the editor on one, types into its controls by object
 * name and clicks OK. It then reads back what the settings store holds under "WSpender 1". The
 * helpers look controls up in whatever `editor` points to at the time of the call, so a test must
 * assign `editor` before it uses them. The tests cover the design texts, how the centre list is
 * filled, the statement written on OK, what carries over to a second dispenser, and refusals that
 * keep the window open and store nothing.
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

namespace {

class WonderDispenserEditorTest : public ProgramFixture {
protected:
    // Every test starts with one citadel already on the map, before the objects it places itself.
    WonderDispenserEditorTest() { place(TypeKey::Zitadelle, 10, 10); }

    // Each accessor searches the current `editor` by object name on every call: "mag1" is the
    // spell box, "Combo1" the centre box and "Text1" the recharge time.
    QComboBox* spell() { return control<QComboBox>(editor, "mag1"); }
    QComboBox* centre() { return control<QComboBox>(editor, "Combo1"); }
    QLineEdit* time() { return control<QLineEdit>(editor, "Text1"); }
    void ok() { click(control<QPushButton>(editor, "ok_button")); }
    // Collects the list items only, which can differ from the box's edit text; a stored centre
    // text can show while the list is still empty.
    QStringList centreEntries()
    {
        QStringList entries;
        for (int i = 0; i < centre()->count(); ++i)
            entries << centre()->itemText(i);
        return entries;
    }

    // Confirms a village centre in its own editor with the tribe typed.
    void confirmCentre(int index, const QString& tribe)
    {
        // Confirming a centre in its own editor with a tribe gives a dispenser statement its tribe
        // prefix: after "Kelten" the type is "CELTIC_ABODE_SPELL_DISPENSER", and an unconfirmed
        // centre leaves "_ABODE_SPELL_DISPENSER".
        EditorWindow* centreEditor = openEditor(index);
        typeInto(control<QComboBox>(centreEditor, "stamm"), tribe);
        click(control<QPushButton>(centreEditor, "aok_button4"));
    }

    // Null until a test assigns the editor under test.
    EditorWindow* editor = nullptr;
};

TEST_F(WonderDispenserEditorTest, ControlsCarryTheirDesignTexts)
{
    // The editor is taken by type before any dispenser is placed, so the checks see the controls'
    // first state: 32 spells, an empty centre list and a time of 600.
    editor = program->editor(TypeKey::WSpender);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->objectName(), "AForm11");
    EXPECT_EQ(editor->windowTitle(), "Eigenschaften Wunderspender");
    const std::pair<const char*, const char*> labels[] = {
        {"Label1", "Welcher Spruch?"}, {"Label4", "Welchem Dorfzentrum zugehörig?"}, {"Label3", "Zeit bis Wiederaufladen"}};
    for (const auto& [name, caption] : labels)
        EXPECT_EQ(control<QLabel>(editor, name)->text(), QString(caption)) << name;
    ASSERT_EQ(spell()->count(), 32);
    EXPECT_EQ(spell()->itemText(0), "keiner");
    EXPECT_EQ(spell()->itemText(31), "Schwäche");
    EXPECT_EQ(spell()->currentText(), "keiner");
    EXPECT_EQ(centre()->count(), 0);
    EXPECT_EQ(centre()->currentText(), QString());
    EXPECT_EQ(time()->text(), "600");
    EXPECT_EQ(control<QPushButton>(editor, "ok_button")->text(), "&OK");
}

TEST_F(WonderDispenserEditorTest, ListComesFromTheCentreCounter)
{
    const int dispenser = place(TypeKey::WSpender, 100, 100);
    // The centre text is written to the store before the editor opens, so the box has a stored
    // value to show while the list is still empty.
    ASSERT_TRUE(store->write("WSpender 1", "c1", "Dorfzentrum 2").ok());
    editor = openEditor(dispenser);
    // No village centre yet: the list stays as it was, the box shows the stored text.
    EXPECT_TRUE(centreEntries().isEmpty());
    EXPECT_EQ(centre()->currentText(), "Dorfzentrum 2");

    const int village = place(TypeKey::DorfZ, 0, 0);
    place(TypeKey::DorfZ, 50, 0);
    place(TypeKey::DorfZ, 100, 0);
    // The point (52, 2) lies nearest the centre placed at (50, 0), so deleteCurrent removes that
    // second centre; the text "anders" typed next is not kept.
    program->state().mouseX = 52;
    program->state().mouseY = 2;
    deleteCurrent(); // deleted centres keep their entry
    typeInto(centre(), "anders");
    // Over to another window of the program and back.
    openEditor(village);
    // Activating the dispenser editor again, after another editor was opened, is what refills the
    // centre list; waitActive makes sure the window really became active before the list is
    // checked.
    editor->activateWindow();
    ASSERT_TRUE(waitActive(editor));

    // The entries run from 1 up to the counter's three, so the deleted second centre still has
    // one; the box goes back to the stored "Dorfzentrum 2" and drops the typed text.
    EXPECT_EQ(centreEntries(), (QStringList{"Dorfzentrum 1", "Dorfzentrum 2", "Dorfzentrum 3"}));
    EXPECT_EQ(centre()->currentText(), "Dorfzentrum 2");
}

TEST_F(WonderDispenserEditorTest, StatementOfACentreConfirmedInItsEditor)
{
    const int village = place(TypeKey::DorfZ, 0, 0);
    confirmCentre(village, "Kelten");
    const int dispenser = place(TypeKey::WSpender, 100, 100);
    editor = openEditor(dispenser);
    typeInto(spell(), "Feuerball");
    typeInto(centre(), "Dorfzentrum 1");
    // With the main window hidden first, the last check shows that confirming the dispenser does
    // not show the main window again.
    program->mainWindow().hide();
    ok();

    EXPECT_TRUE(reporter.errors().isEmpty());
    // "Feuerball" becomes FIRE, the tribe "Kelten" gives the CELTIC prefix, and the last argument
    // is the default time of 600.
    EXPECT_EQ(read("WSpender 1", "homezeile"),
              R"(CREATE_SPELL_DISPENCER(0, "1754.28,3191.23", "CELTIC_ABODE_SPELL_DISPENSER", FIRE, 0.000000, 1.000000, 600))");
    // The centre text is stored under "c1" next to the statement, and OK closes the editor.
    EXPECT_EQ(read("WSpender 1", "c1"), "Dorfzentrum 1");
    EXPECT_TRUE(editor->isHidden());
    EXPECT_FALSE(program->mainWindow().isVisible());
}

TEST_F(WonderDispenserEditorTest, SecondDispenserShowsTheFirstOnesSpellAndTime)
{
    place(TypeKey::DorfZ, 0, 0);
    const int first = place(TypeKey::WSpender, 100, 100);
    const int second = place(TypeKey::WSpender, 0, 0);
    editor = openEditor(first);
    typeInto(spell(), "Eis");
    typeInto(time(), "900");
    typeInto(centre(), "Dorfzentrum 1");
    ok();

    // The spell and time typed for the first dispenser still show for the second one, while the
    // centre box is empty because it follows the object.
    editor = openEditor(second);
    EXPECT_EQ(spell()->currentText(), "Eis");
    EXPECT_EQ(time()->text(), "900");
    EXPECT_EQ(centre()->currentText(), QString());
    // With no tribe ever confirmed, the statement below has only "_ABODE_SPELL_DISPENSER" as its
    // type; "Eis" becomes CREATURE_SPELL_FREEZE and 900 is the time.
    typeInto(centre(), "Dorfzentrum 1");
    ok();
    // Never confirmed in its own editor: the centre has no tribe.
    EXPECT_EQ(read("WSpender 2", "homezeile"),
              R"(CREATE_SPELL_DISPENCER(0, "1654.28,3291.23", "_ABODE_SPELL_DISPENSER", CREATURE_SPELL_FREEZE, 0.000000, 1.000000, 900))");

    // Reopening the first dispenser brings back its own stored centre and not the second one's
    // input.
    editor = openEditor(first);
    EXPECT_EQ(centre()->currentText(), "Dorfzentrum 1");
}

TEST_F(WonderDispenserEditorTest, RefusedCentreStoresNothingAndRemembersNothing)
{
    place(TypeKey::DorfZ, 0, 0);
    const int dispenser = place(TypeKey::WSpender, 100, 100);
    editor = openEditor(dispenser);
    typeInto(spell(), "Sturm");
    // Only one centre exists, so "Dorfzentrum 7" names none and OK is refused with exactly one
    // error message.
    typeInto(centre(), "Dorfzentrum 7");
    ok();

    EXPECT_EQ(reporter.errors(), QStringList{"„Dorfzentrum 7“ ist kein gesetztes Dorfzentrum. Bitte im Feld "
                                             "„Welchem Dorfzentrum zugehörig?“ ein Dorfzentrum aus der Liste "
                                             "wählen."});
    // After the refusal the window stays open with the typed text, and neither the statement nor
    // "c1" is written.
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(centre()->currentText(), "Dorfzentrum 7");
    EXPECT_EQ(read("WSpender 1", "homezeile"), QString());
    EXPECT_EQ(read("WSpender 1", "c1"), QString());

    // The refused "Sturm" was not remembered: a spell text naming nothing finds no code.
    typeInto(spell(), "sturm");
    // The lower-case "sturm" matches no list entry, so the statement below keeps an empty slot
    // between two commas where the spell code stands.
    typeInto(centre(), "Dorfzentrum 1");
    ok();
    EXPECT_EQ(read("WSpender 1", "homezeile"),
              R"(CREATE_SPELL_DISPENCER(0, "1754.28,3191.23", "_ABODE_SPELL_DISPENSER", , 0.000000, 1.000000, 600))");
}

TEST_F(WonderDispenserEditorTest, FailedWriteKeepsTheWindowAndTheTexts)
{
    place(TypeKey::DorfZ, 0, 0);
    const int dispenser = place(TypeKey::WSpender, 100, 100);
    editor = openEditor(dispenser);
    // From this point store writes fail, so a valid OK gives one error; the editor stays open with
    // its texts, and nothing can be read back.
    refuseStoreWrites();
    typeInto(centre(), "Dorfzentrum 1");
    typeInto(time(), "450");
    ok();

    ASSERT_EQ(reporter.errors().size(), 1);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(centre()->currentText(), "Dorfzentrum 1");
    EXPECT_EQ(time()->text(), "450");
    EXPECT_EQ(read("WSpender 1", "homezeile"), QString());
    EXPECT_EQ(read("WSpender 1", "c1"), QString());
}

} // namespace
