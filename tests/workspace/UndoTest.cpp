/*
 * Tests undo and redo from the Edit menu and from the keyboard. The menu entries name the step
 * they would take, and undoing a placement closes that object's editor and action dialog. Undoing
 * a confirmation refreshes an editor that is open, and scrolling, palette choices and right-clicks
 * add no steps. A store that refuses writes leaves both history and entries unchanged.
 */
#include "actions/ActionDialog.h"
#include "document/MapDocument.h"
#include "editors/EditorWindow.h"
#include "support/MapFixture.h"
#include "workspace/MainWindow.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

class UndoTest : public MapFixture {
protected:
    QAction* undoEntry() { return control<QAction>(form1, "BearbeitenRueckgaengig"); }
    QAction* redoEntry() { return control<QAction>(form1, "BearbeitenWiederholen"); }
    MapDocument& document() { return program->document(); }
};

TEST_F(UndoTest, TheEditMenuNamesTheStepAndTheKeysWork)
{
    // With no steps the entry shows only its bare label and is disabled.
    EXPECT_EQ(undoEntry()->text(), "Rückgängig");
    EXPECT_FALSE(undoEntry()->isEnabled());
    placeAt("Zitadelle", 20, 20);
    placeAt("Hütte", 200, 200);
    EXPECT_EQ(undoEntry()->text(), "Rückgängig: Hütte 1 setzen");
    EditorWindow* hut = program->editor(TypeKey::Huette);
    ASSERT_TRUE(waitActive(hut));
    EXPECT_TRUE(dialogShown());

    // The editor and the action dialog of an object whose placement is undone close.
    form1->activateWindow();
    ASSERT_TRUE(waitActive(form1));
    // The shortcut only reaches form1 once it is the active window again.
    QTest::keyClick(form1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(document().state().count(), 1);
    EXPECT_FALSE(hut->isVisible());
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(undoEntry()->text(), "Rückgängig: Zitadelle 1 setzen");
    EXPECT_EQ(redoEntry()->text(), "Wiederholen: Hütte 1 setzen");

    QTest::keyClick(form1, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(document().state().count(), 2);
    EXPECT_EQ(document().objects()[2].name, "Hütte 1");
    // Ctrl+Shift+Z redoes just like Ctrl+Y: the hut is back, and with nothing left to redo the
    // entry shows its bare label.
    QTest::keyClick(form1, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(form1, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(document().state().count(), 2);
    EXPECT_EQ(redoEntry()->text(), "Wiederholen");
}

TEST_F(UndoTest, AnOpenEditorShowsTheTextsAConfirmationUndoneBringsBack)
{
    placeAt("Zitadelle", 20, 20);
    placeAt("Lager", 200, 200);
    EditorWindow* pit = program->editor(TypeKey::Lager);
    ASSERT_TRUE(waitActive(pit));
    typeInto(control<QComboBox>(pit, "Combo1"), "Dorfzentrum  1");
    typeInto(control<QLineEdit>(pit, "holz_lager"), "100");
    typeInto(control<QLineEdit>(pit, "gerueste_lager"), "50");
    click(control<QPushButton>(pit, "ok_button"));
    ASSERT_FALSE(pit->isVisible());
    EXPECT_EQ(undoEntry()->text(), "Rückgängig: Eigenschaften von Lager 1");

    // Opened again, changed without OK; then the confirmation is undone.
    pit = openEditor(2);
    typeInto(control<QLineEdit>(pit, "holz_lager"), "999");
    // The unconfirmed 999 is dropped, and the editor shows the empty fields from before the
    // confirmation.
    undoEntry()->trigger();
    EXPECT_TRUE(pit->isVisible());
    EXPECT_EQ(control<QLineEdit>(pit, "holz_lager")->text(), QString());
    EXPECT_EQ(control<QComboBox>(pit, "Combo1")->currentText(), QString());
    redoEntry()->trigger();
    EXPECT_EQ(control<QLineEdit>(pit, "holz_lager")->text(), "100");
    EXPECT_EQ(read("Lager 1", "Zeile").left(15), "CREATE_ABODE(0,");
}

TEST_F(UndoTest, ScrollingAndThePaletteAreNoSteps)
{
    placeAt("Zitadelle", 20, 20);
    // The test records the number of steps so that it can check later that none were added.
    const int steps = document().historySize();
    scrollTo(hscroll(), 490);
    scrollTo(vscroll(), 100);
    select("Nichts");
    select("Hütte");
    // A right-click on the citadel with Hütte chosen in the palette adds no step.
    rightClick(25, 25);
    EXPECT_EQ(document().historySize(), steps);
    EXPECT_EQ(undoEntry()->text(), "Rückgängig: Zitadelle 1 setzen");
}

TEST_F(UndoTest, AStoreThatRefusesTheUndoIsNamedAndNothingChanges)
{
    placeAt("Zitadelle", 20, 20);
    placeAt("Zitadelle", 200, 200);
    EditorWindow* citadel = program->editor(TypeKey::Zitadelle);
    ASSERT_TRUE(waitActive(citadel));
    typeInto(control<QComboBox>(citadel, "Kreatur"), "Wolf");
    click(control<QPushButton>(citadel, "ok_button"));
    // While writes are refused, the undo reports the store's error and keeps the step, so the menu
    // still offers it and "Wolf" stays stored.
    refuseStoreWrites();
    undoEntry()->trigger();
    ASSERT_EQ(reporter.errors().size(), 1);
    EXPECT_TRUE(reporter.errors()[0].contains("disk is full")) << reporter.errors()[0].toStdString();
    EXPECT_EQ(undoEntry()->text(), "Rückgängig: Eigenschaften von Zitadelle 2");
    EXPECT_EQ(document().entries().read(u"Zitadelle 2", u"creature"), "Wolf");
    // Once writes are allowed again, the same undo succeeds and empties the creature entry.
    allowStoreWrites();
    undoEntry()->trigger();
    EXPECT_EQ(document().entries().read(u"Zitadelle 2", u"creature"), QString());
}

} // namespace
