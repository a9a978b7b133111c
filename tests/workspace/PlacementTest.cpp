/*
 * Checks placing objects on the map view: nothing but a citadel may come first, and later objects
 * are named by key with a counter per type. Placing or right-clicking inside an older object's box
 * opens that older object's action dialog and type editor, while the first citadel's box opens
 * nothing. The dialog sits beside the mouse at offsets given in twips and is kept on the screen. A
 * full object table refuses placement with one error. The fixture helpers work in view
 * coordinates, and viewAtScreenCorner gives the dialog room.
 */
#include "document/MapDocument.h"
#include "actions/ActionDialog.h"
#include "editors/EditorWindow.h"
#include "model/DialogPlacement.h"
#include "model/SharedState.h"
#include "support/MapFixture.h"
#include "workspace/MainWindow.h"
#include "workspace/MapView.h"

#include <QScreen>
#include <QTest>
#include <QTreeWidget>

namespace {

class PlacementTest : public MapFixture {
protected:
    SharedState& state() { return program->state(); }
    EditorWindow* editorOf(TypeKey key) { return program->editor(key); }
    QPoint viewCorner() const { return pic1->mapToGlobal(QPoint(0, 0)); }
    // Moves the main window until the view's corner is the screen's, leaving room for the dialog.
    void viewAtScreenCorner()
    {
        form1->move(form1->pos() + form1->screen()->availableGeometry().topLeft() - viewCorner());
    }
};

TEST_F(PlacementTest, NothingButACitadelComesFirst)
{
    placeAt("DorfZ", 100, 100);
    placeAt("Hütte", 100, 100);
    // Neither object is created before the first citadel.
    EXPECT_EQ(state().count(), 0);

    placeAt("Zitadelle", 100, 100);
    ASSERT_EQ(state().count(), 1);
    // Objects are numbered from 1, and a name is the key followed by its type's counter.
    EXPECT_EQ(state().objects()[1].name, "Zitadelle 1");
    EXPECT_EQ(state().objects()[1].x, 100.0f);
    EXPECT_EQ(state().objects()[1].y, 100.0f);
    EXPECT_EQ(state().currentIndex, 1);
    EXPECT_FALSE(dialogShown()); // the first citadel opens nothing
    EXPECT_FALSE(editorOf(TypeKey::Zitadelle)->isVisible());

    placeAt("DorfZ", 300, 100);
    EXPECT_EQ(state().objects()[2].name, "DorfZ 1");
}

TEST_F(PlacementTest, DoubleClickPlacesOneObject)
{
    placeAt("Zitadelle", 10, 10);
    select("Hütte");
    moveMouse(200, 150);
    // Through the window system, which turns the second press into a double click.
    QTest::mouseDClick(form1->windowHandle(), Qt::LeftButton, {}, pic1->mapTo(form1, QPoint(200, 150)));
    ASSERT_EQ(state().count(), 2);
    EXPECT_EQ(state().objects()[2].name, "Hütte 1");
    // The hut counter stands at 1, so the double click placed exactly one object.
    EXPECT_EQ(state().counter(TypeKey::Huette), 1);
}

TEST_F(PlacementTest, TopLevelNodesAndNoSelectionNeverPlace)
{
    placeAt("Zitadelle", 10, 10);
    for (const char* key : {"Nichts", "Geb", "Land"}) {
        // Each non-placing node is chosen and used at (300, 300), then right-clicked in the first
        // citadel's box; only the citadel is ever counted.
        placeAt(key, 300, 300);
        rightClick(11, 11);
    }
    EXPECT_EQ(state().count(), 1);
    // With no node selected, a left click places nothing.
    palette->clearSelection();
    leftClick(200, 200);
    EXPECT_EQ(state().count(), 1);
}

TEST_F(PlacementTest, SecondCitadelOpensTheDialogBesideTheMouseAndItsEditor)
{
    viewAtScreenCorner();
    placeAt("Zitadelle", 100, 100);
    placeAt("Zitadelle", 300, 200);
    EXPECT_EQ(state().objects()[2].name, "Zitadelle 2");
    ASSERT_TRUE(dialogShown());
    // 300 x 15 + 2500 = 7000 twips and 200 x 15 + 1500 = 4500 twips, at 15 twips a pixel,
    // from the map view's top-left corner, on the screen.
    EXPECT_EQ(dialog()->pos(), keptInside(form1->screen()->availableGeometry(), viewCorner() + QPoint(467, 300),
                                          dialog()->frameGeometry().size()));
    EditorWindow* editor = editorOf(TypeKey::Zitadelle);
    EXPECT_TRUE(editor->isVisible());
    // The citadel editor is named AForm1 and is bound to the new object, index 2.
    EXPECT_EQ(editor->objectName(), "AForm1");
    EXPECT_EQ(editor->objectIndex(), 2);
}

TEST_F(PlacementTest, PlacingInsideAnOlderBoxOpensTheOlderObject)
{
    placeAt("Zitadelle", 10, 10);
    placeAt("DorfZ", 200, 200);
    placeAt("Hütte", 205, 205);
    ASSERT_EQ(state().count(), 3);
    EXPECT_EQ(state().objects()[3].name, "Hütte 1");
    // (205, 205) lies inside the village centre's box, which starts at 200, so object 2 becomes
    // current and opens rather than the new hut.
    EXPECT_EQ(state().currentIndex, 2);
    EXPECT_EQ(editorOf(TypeKey::DorfZ)->objectIndex(), 2);
    EXPECT_FALSE(editorOf(TypeKey::Huette)->isVisible());

    // Inside the first citadel's box: created, but nothing opens.
    dialog()->hide();
    editorOf(TypeKey::DorfZ)->hide();
    placeAt("Feld", 12, 12);
    EXPECT_EQ(state().objects()[4].name, "Feld 1");
    EXPECT_FALSE(dialogShown());
    EXPECT_FALSE(editorOf(TypeKey::Feld)->isVisible());
}

TEST_F(PlacementTest, RightClickOpensOnlyInsideTheOpenBox)
{
    placeAt("Zitadelle", 10, 10);
    placeAt("Hütte", 200, 150);
    const struct {
        int x, y;
        bool opens;
    } clicks[] = {{200, 150, false}, {215, 151, false}, {201, 165, false}, {201, 151, true}, {214, 164, true}};
    select("Nichts");
    for (const auto& c : clicks) {
        dialog()->hide();
        state().currentIndex = 1;
        rightClick(c.x, c.y);
        EXPECT_EQ(dialogShown(), c.opens) << c.x << "," << c.y;
        EXPECT_EQ(state().currentIndex, c.opens ? 2 : 1) << c.x << "," << c.y;
    }
    dialog()->hide();
    rightClick(11, 11); // the first citadel's box
    EXPECT_FALSE(dialogShown());
}

TEST_F(PlacementTest, OverlappingBoxesOpenTheLowerIndex)
{
    viewAtScreenCorner();
    placeAt("Zitadelle", 10, 10);
    placeAt("Baum", 400, 400);
    placeAt("Lager", 100, 100);
    placeAt("Feld", 300, 300);
    placeAt("Werkstatt", 108, 108);
    select("Nichts");
    dialog()->hide();
    rightClick(112, 112);
    EXPECT_TRUE(dialogShown());
    // (112, 112) lies in both the Lager box at 100 and the Werkstatt box at 108; Lager, the lower
    // index 3, wins.
    EXPECT_EQ(state().currentIndex, 3);
    // The dialog's offsets of 2500 and 1500 twips are 167 and 100 pixels, added to the mouse
    // point: 279 and 212.
    EXPECT_EQ(dialog()->pos(), viewCorner() + QPoint(112 + 167, 112 + 100));
}

TEST_F(PlacementTest, TheDialogStaysOnTheScreen)
{
    placeAt("Zitadelle", 10, 10);
    const QRect screen = form1->screen()->availableGeometry();
    // The view's lower right corner lies near the screen's: the dialog's offsets reach beyond it.
    form1->move(form1->pos() + screen.bottomRight() - pic1->mapToGlobal(QPoint(MapView::kWidth, MapView::kHeight)));
    placeAt("Hütte", 680, 560);
    ASSERT_TRUE(dialogShown());
    EXPECT_TRUE(screen.contains(dialog()->frameGeometry())) << dialog()->x() << "," << dialog()->y();
    EXPECT_EQ(dialog()->frameGeometry().right(), screen.right());
    EXPECT_EQ(dialog()->frameGeometry().bottom(), screen.bottom());
}

TEST_F(PlacementTest, FullTableRefusesWithAMessage)
{
    placeAt("Zitadelle", 10, 10);
    // The table is filled with stones until isFull. The hut is then refused: the count stays at
    // 32767, the hut counter is unchanged and one error names the limit.
    while (!state().objects().isFull())
        program->document().place(TypeKey::Stein);
    const qint16 huts = state().counter(TypeKey::Huette);
    placeAt("Hütte", 300, 300);
    EXPECT_EQ(state().count(), 32767);
    EXPECT_EQ(state().counter(TypeKey::Huette), huts);
    ASSERT_EQ(reporter.errors().size(), 1);
    EXPECT_TRUE(reporter.errors().first().contains("32767"));
    EXPECT_TRUE(reporter.errors().first().contains("nicht gesetzt"));
}

TEST_F(PlacementTest, MouseIsRecordedFromMovesOnly)
{
    // moveMouse alone updates mouseX and mouseY.
    moveMouse(10, 20);
    EXPECT_EQ(state().mouseX, 10);
    EXPECT_EQ(state().mouseY, 20);
    placeAt("Zitadelle", 50, 60);
    // The placement's click stores the object at its own point, (50, 60).
    EXPECT_EQ(state().objects()[1].x, 50.0f);
}

} // namespace
