/*
 * Drives the move window from the map window of a MapFixture. startMove right-clicks an object on
 * the map, presses the dialog's Command3 button and waits for the move window to become active.
 * pick then clicks one pixel of that window's picture. The tests check where the record lands, and
 * that the map stays shown while the windows above it step aside and come back. They also check
 * that closing without a pick changes nothing, and what the picture draws.
 */
#include "actions/ActionDialog.h"
#include "actions/MoveWindow.h"
#include "editors/EditorWindow.h"
#include "model/SharedState.h"
#include "model/TypeKey.h"
#include "support/MapFixture.h"
#include "widgets/LandscapeBackdrop.h"
#include "widgets/Pictures.h"
#include "workspace/MainWindow.h"

#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

class MoveWindowTest : public MapFixture {
protected:
    SharedState& state() { return program->state(); }

    QWidget* startMove(int x, int y)
    {
        select("Nichts");
        dialog()->hide();
        rightClick(x, y);
        click(control<QPushButton>(dialog(), "Command3"));
        MoveWindow* window = &program->moveWindow();
        EXPECT_TRUE(waitActive(window));
        return window;
    }
    // ensureVisible scrolls the window's scroll area so picture pixel (x, y) is on screen before
    // any mouse event. Moving first to the neighbouring pixel makes the last move a real change of
    // position, so the picture sees the pointer at (x, y) before the click.
    void pick(QWidget* window, int x, int y)
    {
        auto* picture = control<QWidget>(window, "picIcon");
        window->findChild<QScrollArea*>()->ensureVisible(x, y);
        QTest::mouseMove(picture, QPoint(x + 1, y));
        QTest::mouseMove(picture, QPoint(x, y));
        QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(x, y));
    }
};

TEST_F(MoveWindowTest, PickedPicturePositionBecomesTheRecordPosition)
{
    const struct {
        int scroll, pickX, pickY;
        float x, y;
    } cases[] = {{0, 300, 250, 300, 250}, {490, 600, 250, 110, 250}, {980, 1600, 1500, 620, 1500}};
    placeAt("Zitadelle", 10, 10);
    placeAt("Hütte", 200, 150);
    for (const auto& c : cases) {
        scrollTo(hscroll(), c.scroll);
        const ObjectRecord& hut = state().objects()[2];
        QWidget* window = startMove(int(hut.x) + 1, int(hut.y) + 1);
        EXPECT_EQ(window->windowTitle(), "Verschiebefenster");
        // The map stays in sight behind it.
        EXPECT_TRUE(form1->isVisible());
        EXPECT_FALSE(dialogShown());
        pick(window, c.pickX, c.pickY);
        EXPECT_EQ(hut.x, c.x) << c.pickX;
        EXPECT_EQ(hut.y, c.y) << c.pickX;
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(form1->isVisible());
        ASSERT_TRUE(waitActive(form1));
        // Back to a position where the next case can right-click it.
        scrollTo(hscroll(), 0);
        scrollTo(vscroll(), 0);
        // A hut left past x 680 or y 560 is carried back by a second move to picture pixel (200,
        // 150) with both scrolls at 0. The third case leaves it at y 1500, so it goes back.
        if (hut.x > 680 || hut.y > 560) {
            QWidget* again = startMove(int(hut.x) + 1, int(hut.y) + 1);
            pick(again, 200, 150);
        }
    }
}

TEST_F(MoveWindowTest, ShowsTheWholeLandscapeFromItsCorner)
{
    placeAt("Zitadelle", 10, 10);
    placeAt("Hütte", 200, 150);
    scrollTo(vscroll(), 300);
    // The view is scrolled down and back to the top first, so the window opens after a scroll that
    // has been undone.
    scrollTo(vscroll(), 0);
    QWidget* window = startMove(201, 151);
    EXPECT_EQ(control<QWidget>(window, "picIcon")->size(), QSize(1676, 1521));
    EXPECT_EQ(window->size(), QSize(731, 598));
}

TEST_F(MoveWindowTest, ClosingWithoutAPickLeavesTheObjectAndShowsTheMap)
{
    placeAt("Zitadelle", 10, 10);
    placeAt("Hütte", 200, 150);
    QWidget* window = startMove(201, 151);
    window->close();
    EXPECT_TRUE(form1->isVisible());
    EXPECT_EQ(state().objects()[2].x, 200.0f);
    EXPECT_EQ(state().objects()[2].y, 150.0f);
}

TEST_F(MoveWindowTest, TheMapAndTheWindowsAboveItComeBackWhereTheyWere)
{
    placeAt("Zitadelle", 10, 10);
    placeAt("Hütte", 200, 150);
    EditorWindow* editor = program->editor(TypeKey::Huette);
    ASSERT_TRUE(editor->isVisible());
    form1->move(40, 30);
    editor->move(500, 300);
    const QPoint mapPlace = form1->pos();
    const QPoint editorPlace = editor->pos();

    QWidget* window = startMove(201, 151);
    // The move window lies over the map; the windows above the map make way.
    EXPECT_EQ(window->pos(), form1->frameGeometry().topLeft());
    EXPECT_TRUE(form1->isVisible());
    EXPECT_FALSE(editor->isVisible());
    pick(window, 300, 250);
    EXPECT_TRUE(waitActive(form1));
    EXPECT_EQ(form1->pos(), mapPlace);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->pos(), editorPlace);
    EXPECT_EQ(editor->objectIndex(), 2);
}

TEST_F(MoveWindowTest, ShowsTheObjectsAndFramesTheOneBeingMoved)
{
    placeAt("Zitadelle", 10, 10);
    placeAt("Hütte", 200, 150);
    placeAt("Baum", 400, 300);
    scrollTo(hscroll(), 100);
    QWidget* window = startMove(101, 151); // the hut, at picture pixel (200, 150)
    const QImage shown = control<QWidget>(window, "picIcon")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage& landscape = program->backdrop().picture();
    ImageList pictures(nullptr);
    // Each object's picture at its place on the landscape.
    EXPECT_EQ(shown.copy(10, 10, 15, 15), pictures.scaled(TypeKey::Zitadelle, 15));
    EXPECT_EQ(shown.copy(400, 300, 15, 15), pictures.scaled(TypeKey::Baum, 15));
    EXPECT_EQ(shown.copy(200, 150, 15, 15), pictures.scaled(TypeKey::Huette, 15));
    // A frame round the moved one only; elsewhere the landscape as it is.
    for (const QPoint at : {QPoint(197, 160), QPoint(216, 160), QPoint(205, 147)})
        EXPECT_NE(shown.pixel(at), landscape.pixel(at)) << at.x() << "," << at.y();
    // (197, 160), (216, 160) and (205, 147) lie just outside the hut's 15-pixel square: 3 left, 2
    // right of its last column and 3 above. (397, 310) sits against the tree as (197, 160) does
    // against the hut, so an unchanged pixel there shows that only the moved object is framed.
    EXPECT_EQ(shown.pixel(397, 310), landscape.pixel(397, 310));
    EXPECT_EQ(shown.pixel(800, 800), landscape.pixel(800, 800));
}

} // namespace
