/*
 * Checks the Objekte dock, which holds a table of the document's objects with a type filter and is
 * toggled by an entry in the View menu. Choosing a row with the mouse or the arrow keys makes that
 * object current, scrolls the map view to centre it, marks it and opens the action dialog beside
 * it, as a right click would. The first citadel and deleted objects can still be chosen but open
 * nothing. SetUp finds the dock and its table, then moves form1 so that dialog positions can be
 * compared with keptInside and dialogBesideMouse.
 */
#include "actions/ActionDialog.h"
#include "document/ObjectList.h"
#include "model/DialogPlacement.h"
#include "support/MapFixture.h"
#include "workspace/MainWindow.h"
#include "workspace/MapView.h"
#include "workspace/ObjectsPane.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

namespace {

class ObjectsPaneTest : public MapFixture {
protected:
    void SetUp() override
    {
        MapFixture::SetUp();
        pane = control<QDockWidget>(form1, "Objekte");
        // The table named Objektliste lies inside the dock.
        table = control<QTableView>(pane, "Objektliste");
        // Room for the dialog beside the view's corner on the small headless screen.
        form1->move(form1->pos() + form1->screen()->availableGeometry().topLeft() - pic1->mapToGlobal(QPoint(0, 0)));
    }
    SharedState& state() { return program->state(); }
    // Clicks the row of the object named `name`, as the user does.
    void clickRow(const QString& name)
    {
        // match searches the Name column from row 0 and stops at the first exact DisplayRole hit,
        // so the size is 0 or 1. The ASSERT returns only from this helper, as gtest assertions
        // leave just the current function.
        const QModelIndexList found =
            table->model()->match(table->model()->index(0, ObjectList::Name), Qt::DisplayRole, name, 1, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        // The row is scrolled into the viewport first, so visualRect yields a point that the click
        // can actually reach.
        table->scrollTo(found.first());
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(found.first()).center());
    }

    QDockWidget* pane = nullptr;
    QTableView* table = nullptr;
};

TEST_F(ObjectsPaneTest, IsADockThatTheViewMenuShowsAndHides)
{
    EXPECT_EQ(pane->windowTitle(), "Objekte");
    EXPECT_EQ(form1->dockWidgetArea(pane), Qt::RightDockWidgetArea);
    EXPECT_TRUE(pane->isVisible());
    QAction* toggle = control<QAction>(form1, "AnsichtObjekte");
    EXPECT_EQ(toggle->text(), "Objekte");
    EXPECT_TRUE(control<QMenu>(form1, "MenuAnsicht")->actions().contains(toggle));
    toggle->trigger();
    EXPECT_FALSE(pane->isVisible());
    toggle->trigger();
    EXPECT_TRUE(pane->isVisible());
}

TEST_F(ObjectsPaneTest, ChoosingAnObjectScrollsToItAndOpensItsDialog)
{
    placeAt("Zitadelle", 10, 10);
    placeAt("Hütte", 600, 500);
    dialog()->hide();
    // The bars move to 980 and 944. The hut's stored x turns negative here, which shows that
    // stored coordinates follow scrolling.
    scrollTo(hscroll(), 980);
    scrollTo(vscroll(), 944);
    ASSERT_LT(state().objects()[2].x, 0.0f); // out of sight

    clickRow("Hütte 1");
    // In the middle of the view, as near as the landscape allows.
    EXPECT_EQ(hscroll()->value(), 600 + 8 - MapView::kWidth / 2);
    EXPECT_EQ(vscroll()->value(), 500 + 8 - MapView::kHeight / 2);
    const ObjectRecord& hut = state().objects()[2];
    // The hut is object 2, because object 1 is the first citadel.
    EXPECT_EQ(state().currentIndex, 2);
    EXPECT_TRUE(dialogShown());
    // As a right click on the hut would: the mouse stands in its box, the dialog beside it.
    EXPECT_EQ(state().objects().firstHit(state().mouseX, state().mouseY), 2);
    // The expected position starts from the view's screen corner and the recorded mouse point, and
    // keptInside then clamps it to the screen's available area for the dialog's frame size.
    EXPECT_EQ(dialog()->pos(), keptInside(form1->screen()->availableGeometry(),
                                          dialogBesideMouse(pic1->mapToGlobal(QPoint(0, 0)), state().mouseX,
                                                            state().mouseY),
                                          dialog()->frameGeometry().size()));
    // The view marks the chosen object at the same x and y its record holds.
    EXPECT_EQ(pic1->marked(), QPointF(hut.x, hut.y));

    // "Löschen" in the dialog works on the chosen object.
    click(control<QPushButton>(dialog(), "Command2"));
    // Deleting only flags the record, so index 2 can still be read.
    EXPECT_TRUE(state().objects()[2].deleted);
}

TEST_F(ObjectsPaneTest, AnObjectCoveredByAnOlderOneIsStillTheOneChosen)
{
    placeAt("Zitadelle", 10, 10);
    placeAt("Hütte", 200, 200);
    placeAt("Feld", 203, 203); // opens the hut, whose box holds the click
    dialog()->hide();
    clickRow("Feld 1");
    // The list chooses the field, object 3, although the older hut's box covers the field's
    // corner. The recorded mouse point is therefore one where firstHit yields 3.
    EXPECT_EQ(state().currentIndex, 3);
    EXPECT_EQ(state().objects().firstHit(state().mouseX, state().mouseY), 3);
    EXPECT_TRUE(dialogShown());
}

TEST_F(ObjectsPaneTest, TheFirstCitadelAndDeletedObjectsOpenNothing)
{
    placeAt("Zitadelle", 10, 10);
    placeAt("Hütte", 200, 200);
    // With Nichts selected, the right click inside the hut only opens its dialog, and Command2
    // then deletes the hut, so it stays listed but flagged.
    select("Nichts");
    dialog()->hide();
    rightClick(201, 201);
    click(control<QPushButton>(dialog(), "Command2"));
    dialog()->hide();

    clickRow("Zitadelle 1");
    // The first citadel still becomes current; it just opens no dialog.
    EXPECT_EQ(state().currentIndex, 1);
    EXPECT_FALSE(dialogShown());
    clickRow("Hütte 1");
    EXPECT_FALSE(dialogShown());
    // The deleted hut is not scrolled to either, so the bar stays at 0.
    EXPECT_EQ(hscroll()->value(), 0);
}

TEST_F(ObjectsPaneTest, TheKeyboardWalksThroughTheListAndTheFilterCutsItDown)
{
    placeAt("Zitadelle", 10, 10);
    placeAt("Hütte", 100, 100);
    placeAt("Feld", 300, 100);
    placeAt("Hütte", 500, 100);
    dialog()->hide();

    auto* filter = control<QComboBox>(pane, "Typfilter");
    // Sixteen entries, with "Alle Typen" as the first.
    EXPECT_EQ(filter->count(), 16);
    EXPECT_EQ(filter->itemText(0), "Alle Typen");
    filter->setCurrentIndex(filter->findText("Hütte"));
    // Only the two huts remain, objects 2 and 4.
    ASSERT_EQ(table->model()->rowCount(), 2);

    // Taking the focus chooses nothing yet; the arrow keys do.
    table->setFocus();
    EXPECT_FALSE(dialogShown());
    // On taking focus, the view's current cell sits on the first row without choosing it. The
    // first Down therefore lands on the second hut, object 4, and Up goes back to object 2.
    QTest::keyClick(table, Qt::Key_Down);
    EXPECT_EQ(table->currentIndex().data().toString(), "Hütte 2");
    EXPECT_EQ(state().currentIndex, 4);
    EXPECT_TRUE(dialogShown());
    QTest::keyClick(table, Qt::Key_Up);
    EXPECT_EQ(state().currentIndex, 2);
}

} // namespace
