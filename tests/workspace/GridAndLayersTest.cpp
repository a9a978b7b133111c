/*
 * Exercises the map view's grid and layer options through the main window's actions, mouse events
 * sent straight to the picture widget, and the check boxes of the Ebenen window. The grid tests
 * cover its keeping in the store, the snapping of placed and dragged objects, and that it shows on
 * the grabbed widget but not in the shown map image. The layer tests cover hidden kinds, which are
 * neither drawn nor hit, and locked kinds, which are drawn but not selected or moved. Helpers read
 * the shared state's picture coordinates and the form's selected indices.
 */
#include "actions/ActionDialog.h"
#include "app/ViewSettings.h"
#include "document/MapDocument.h"
#include "model/SharedState.h"
#include "support/MapFixture.h"
#include "widgets/Pictures.h"
#include "workspace/MainWindow.h"
#include "workspace/MapView.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QTest>

namespace {

class GridAndLayersTest : public MapFixture {
protected:
    SharedState& state() { return program->state(); }
    std::vector<int> selected() const { return form1->selection().indices(); }
    // The left button pressed at `from`, moved and released at `to`, as the user drives it.
    void drag(QPoint from, QPoint to)
    {
        moveMouse(from.x(), from.y());
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        // The midpoint move gives the view a step between press and end point, so the drag arrives
        // as movement rather than one jump.
        send(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }
    void send(QEvent::Type type, QPoint at, Qt::MouseButtons held)
    {
        // A move names no changed button while the held buttons still say whether a drag is on.
        // Press and release both name the left button, and drag passes NoButton as held on
        // release.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        // Both the local and the global position are given, the global one mapped from the picture
        // widget.
        QMouseEvent event(type, QPointF(at), pic1->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(pic1, &event);
    }
    QPointF picturePlace(int index) { return {state().pictureX(index), state().pictureY(index)}; }
    QWidget* layers()
    {
        // Triggering the view action is what shows the Ebenen window; control then finds it by
        // name under form1.
        control<QAction>(form1, "AnsichtEbenen")->trigger();
        QWidget* window = control<QWidget>(form1, "Ebenen");
        EXPECT_TRUE(window->isVisible());
        return window;
    }
};

TEST_F(GridAndLayersTest, RasterIsKeptInTheStoreForTheNextRun)
{
    QAction* raster = control<QAction>(form1, "AnsichtRaster");
    EXPECT_TRUE(raster->isCheckable());
    EXPECT_FALSE(raster->isChecked());
    EXPECT_FALSE(pic1->showsGrid());
    raster->trigger();
    EXPECT_TRUE(pic1->showsGrid());
    EXPECT_EQ(read("Ansicht", "Raster"), "1");
    // The action has already written the store, so a second Program built on the same store starts
    // with the grid on.
    Program next(*store, reporter);
    EXPECT_TRUE(control<QAction>(&next.mainWindow(), "AnsichtRaster")->isChecked());
    EXPECT_TRUE(next.mainWindow().findChild<MapView*>("Pic1")->showsGrid());
    raster->trigger();
    // Turning the grid off is written back too, and snapGridOn reads it from the store.
    EXPECT_FALSE(snapGridOn(*store));
}

TEST_F(GridAndLayersTest, PlacingSnapsToTheGridOnlyWithRasterOn)
{
    // Each case gives the grid state, the horizontal scroll and a click in view pixels, and the
    // expected place in picture pixels. With the grid on, (103, 47) goes to (100, 50) and (106,
    // 44) to (110, 40), so each axis rounds to the nearest 10. Scrolled by 305, a click at x 100
    // is picture x 405; that is snapped to 410, and stays at 405 without the grid.
    const struct {
        bool grid;
        int scroll;
        QPoint click;
        QPointF placed; // picture pixels
    } cases[] = {
        {false, 0, {103, 47}, {103, 47}},
        {true, 0, {103, 47}, {100, 50}},
        {true, 0, {106, 44}, {110, 40}},
        {true, 305, {100, 100}, {410, 100}},
        {false, 305, {100, 100}, {405, 100}},
    };
    QAction* raster = control<QAction>(form1, "AnsichtRaster");
    int index = 0;
    for (const auto& c : cases) {
        // Triggering flips a checkable action, so it is only triggered when the state differs from
        // the case.
        if (raster->isChecked() != c.grid)
            raster->trigger();
        scrollTo(hscroll(), c.scroll);
        // The first object is a citadel and the rest are trees. index counts the objects placed,
        // and it matches the state's indices because count equals the newest index.
        placeAt(index == 0 ? "Zitadelle" : "Baum", c.click.x(), c.click.y());
        ++index;
        ASSERT_EQ(state().count(), index);
        EXPECT_EQ(picturePlace(index), c.placed) << c.click.x() << "," << c.click.y();
        // The placed object is the current one, framed where it stands.
        EXPECT_EQ(state().currentIndex, index);
        EXPECT_EQ(pic1->marked(), QPointF(state().objects()[index].x, state().objects()[index].y));
    }
}

TEST_F(GridAndLayersTest, DraggingSnapsTheGrabbedObjectsCorner)
{
    place(TypeKey::Zitadelle, 103, 47);
    place(TypeKey::Huette, 203, 97);
    select("Nichts");
    control<QAction>(form1, "AnsichtRaster")->trigger();
    // The band from (90, 40) to (230, 120) covers both objects, so indices 1 and 2 are selected.
    drag({90, 40}, {230, 120});
    ASSERT_EQ(selected(), (std::vector<int>{1, 2}));
    // Grabbed by the hut, moved by (12, -9): its corner goes to (220, 90), the citadel along.
    drag({210, 100}, {222, 91});
    // Unsnapped, the hut would land at (215, 88); snapping gives (220, 90). That is an offset of
    // (17, -7), which the citadel also takes, from (103, 47) to (120, 40).
    EXPECT_EQ(picturePlace(2), QPointF(220, 90));
    EXPECT_EQ(picturePlace(1), QPointF(120, 40));
    EXPECT_EQ(program->document().undoText(), "2 Objekte verschieben");
    // The arrows still move by single pixels.
    pic1->setFocus();
    QTest::keyClick(pic1, Qt::Key_Right);
    EXPECT_EQ(picturePlace(2), QPointF(221, 90));
}

TEST_F(GridAndLayersTest, TheGridIsDrawnOverThePaintsNotIntoThem)
{
    place(TypeKey::Zitadelle, 103, 47);
    form1->repaintMap();
    const QImage without = pic1->shown();
    control<QAction>(form1, "AnsichtRaster")->trigger();
    form1->repaintMap();
    // The shown map image equals the one without the grid, so the lines exist only in what the
    // widget paints over it.
    EXPECT_EQ(pic1->shown(), without);
    const QImage seen = pic1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_NE(seen.pixel(30, 5), without.pixel(30, 5)); // on the line x = 30
    // x = 35 lies between the lines at 30 and 40, so this pixel is unchanged.
    EXPECT_EQ(seen.pixel(35, 5), without.pixel(35, 5));
}

TEST_F(GridAndLayersTest, EveryKindStartsShownAndFree)
{
    QWidget* window = layers();
    // Each kind has a Sichtbar box and a Gesperrt box, named after its key text.
    for (const TypeKey type : allTypeKeys()) {
        const QString key = typeKeyText(type);
        EXPECT_TRUE(control<QCheckBox>(window, "Sichtbar" + key)->isChecked()) << key.toStdString();
        EXPECT_FALSE(control<QCheckBox>(window, "Gesperrt" + key)->isChecked()) << key.toStdString();
    }
    EXPECT_TRUE(state().layers.allOpen());
}

TEST_F(GridAndLayersTest, HiddenKindsAreNeitherDrawnNorHit)
{
    place(TypeKey::Zitadelle, 100, 100);
    place(TypeKey::Baum, 300, 300);
    place(TypeKey::Huette, 305, 305); // under the tree
    form1->repaintMap();
    const QImage tree = form1->findChild<ImageList*>("ImageList1")->scaled(TypeKey::Baum, 15);
    // The hut covers the tree's lower right part.
    EXPECT_EQ(pic1->shown().copy(300, 300, 5, 5), tree.copy(0, 0, 5, 5));
    // Hiding the tree changes the 5×5 corner that only the tree covered.
    click(control<QCheckBox>(layers(), "SichtbarBaum"));
    EXPECT_NE(pic1->shown().copy(300, 300, 5, 5), tree.copy(0, 0, 5, 5));

    select("Nichts");
    dialog()->hide();
    rightClick(302, 302); // only the tree stands there
    EXPECT_FALSE(dialogShown());
    rightClick(310, 310); // the hut under the tree opens
    EXPECT_TRUE(dialogShown());
    EXPECT_EQ(state().currentIndex, 3);
    dialog()->hide();

    // A left click where only the hidden tree stands selects nothing.
    leftClick(302, 302);
    EXPECT_TRUE(selected().empty());
    // The band covers the tree and the hut, but only the hut, index 3, is selected.
    drag({250, 250}, {400, 400});
    EXPECT_EQ(selected(), (std::vector<int>{3}));
    pic1->setFocus();
    // Select all takes the citadel and the hut, and leaves the hidden tree out.
    QTest::keyClick(pic1, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(selected(), (std::vector<int>{1, 3}));
    // Chosen in the Objekte pane, a hidden object becomes current but opens nothing.
    EXPECT_EQ(form1->revealObject(2), std::nullopt);
    EXPECT_EQ(state().currentIndex, 2);
    EXPECT_EQ(pic1->marked(), std::nullopt);
}

TEST_F(GridAndLayersTest, LockedKindsAreDrawnButNeitherSelectedNorMoved)
{
    place(TypeKey::Zitadelle, 100, 100);
    place(TypeKey::Baum, 300, 300);
    select("Nichts");
    drag({90, 90}, {400, 400});
    ASSERT_EQ(selected(), (std::vector<int>{1, 2}));
    click(control<QCheckBox>(layers(), "GesperrtBaum"));
    // The tree leaves the selection; it is still drawn.
    EXPECT_EQ(selected(), (std::vector<int>{1}));
    const QImage tree = form1->findChild<ImageList*>("ImageList1")->scaled(TypeKey::Baum, 15);
    // The shown region at the tree's place equals its 15-pixel scaled image, so locking leaves it
    // drawn as before.
    EXPECT_EQ(pic1->shown().copy(300, 300, 15, 15), tree);

    drag({90, 90}, {400, 400});
    EXPECT_EQ(selected(), (std::vector<int>{1}));
    drag({305, 305}, {355, 355}); // grabbing the tree draws a band instead
    EXPECT_EQ(picturePlace(2), QPointF(300, 300));
    pic1->setFocus();
    QTest::keyClick(pic1, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(selected(), (std::vector<int>{1}));

    // Unlocking makes the same band select the tree again.
    click(control<QCheckBox>(layers(), "GesperrtBaum"));
    drag({90, 90}, {400, 400});
    EXPECT_EQ(selected(), (std::vector<int>{1, 2}));
}

} // namespace
