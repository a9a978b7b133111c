/*
 * Checks the Übersicht pane, an OverviewDots::kColumns by kRows widget in which each cell covers 8
 * by 8 landscape pixels. Each object appears as a dot in its kind's colour, and a frame shows the
 * visible part of the landscape. The frame follows scrolling, zoom and window size. Pressing or
 * dragging the left button centres the view on the pointed cell, clamped at the bars' ends, and
 * adds no undo step. Dots follow moves, deletions and undo. SetUp switches the pane on through its
 * View entry before looking up the pane and its map widget.
 */
#include "document/MapDocument.h"
#include "model/ObjectKinds.h"
#include "model/OverviewDots.h"
#include "model/SharedState.h"
#include "support/MapFixture.h"
#include "workspace/MainWindow.h"
#include "workspace/MapView.h"
#include "workspace/OverviewPane.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <algorithm>

namespace {

class OverviewTest : public MapFixture {
protected:
    void SetUp() override
    {
        MapFixture::SetUp();
        control<QAction>(form1, "AnsichtUebersicht")->trigger();
        pane = control<OverviewPane>(form1, "Uebersicht");
        map = control<QWidget>(pane, "Uebersichtskarte");
    }
    SharedState& state() { return program->state(); }
    // The left button as the user drives it over the overview.
    void send(QEvent::Type type, QPoint at, Qt::MouseButtons held)
    {
        // A move names no button of its own; press and release name the left button. held lists
        // the buttons down during the event, so a move with NoButton held only passes over the
        // map.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(at), map->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        // sendEvent delivers at once, so the bars have already moved when the caller checks them.
        QApplication::sendEvent(map, &event);
    }
    // Where the bars go for picture pixel `point` in the view's middle.
    QPoint scrollCentring(QPoint point) const
    {
        // landscapeSize is the landscape area the view shows at the current zoom. Half of it is
        // taken from the point, and the result is clamped to each bar's range.
        const QSize seen = pic1->landscapeSize();
        return {std::clamp(point.x() - seen.width() / 2, 0, hscroll()->maximum()),
                std::clamp(point.y() - seen.height() / 2, 0, vscroll()->maximum())};
    }
    QPoint scroll() const { return {hscroll()->value(), vscroll()->value()}; }
    // Dots are read as QRgb with full alpha over the kind's colour; a cell without a dot reads 0.
    QRgb colourOf(TypeKey type) const { return 0xff000000 | objectKind(type).colour; }

    OverviewPane* pane = nullptr;
    QWidget* map = nullptr;
};

TEST_F(OverviewTest, TheEntryShowsThePaneWithTheWholeLandscape)
{
    EXPECT_TRUE(pane->isVisible());
    EXPECT_EQ(pane->windowTitle(), "Übersicht");
    EXPECT_EQ(map->size(), QSize(OverviewDots::kColumns, OverviewDots::kRows));
    control<QAction>(form1, "AnsichtUebersicht")->trigger();
    EXPECT_FALSE(pane->isVisible());
}

TEST_F(OverviewTest, TheFrameFollowsScrollingZoomAndTheViewsSize)
{
    const auto expectFrame = [this](const char* when) {
        // visiblePart must start at the bars' values and match the view's landscape size.
        const QRect part = form1->visiblePart();
        EXPECT_EQ(part.topLeft(), scroll()) << when;
        EXPECT_EQ(part.size(), pic1->landscapeSize()) << when;
        const QRect frame = pane->frame();
        // Left and top round down and right and bottom round up, so the frame covers every cell
        // the view touches. For example, scrolling to (400, 240) gives a corner of (50, 30).
        EXPECT_EQ(frame.left(), part.left() / 8) << when;
        EXPECT_EQ(frame.top(), part.top() / 8) << when;
        EXPECT_EQ(frame.right(), (part.right() + 7) / 8) << when;
        EXPECT_EQ(frame.bottom(), (part.bottom() + 7) / 8) << when;
    };
    expectFrame("at first");
    scrollTo(hscroll(), 400);
    scrollTo(vscroll(), 240);
    expectFrame("scrolled");
    EXPECT_EQ(pane->frame().topLeft(), QPoint(50, 30));
    const int wide = pane->frame().width();
    control<QAction>(form1, "AnsichtVerkleinern")->trigger();
    expectFrame("zoomed out");
    // Zooming out shows more landscape, so the frame gets wider.
    EXPECT_GT(pane->frame().width(), wide);
    control<QAction>(form1, "AnsichtOriginalgroesse")->trigger();
    form1->resize(form1->size() + QSize(200, 100));
    // processEvents lets the resize reach the view's layout and the frame before the check.
    QApplication::processEvents();
    expectFrame("grown");
}

TEST_F(OverviewTest, PressingAndDraggingCentresTheViewThere)
{
    // The undo text is kept so the end of the test can show that dragging added no step.
    const QString lastStep = program->document().undoText();
    const struct {
        QEvent::Type type;
        QPoint at;
        Qt::MouseButtons held;
        bool moves;
    } events[] = {
        {QEvent::MouseMove, {30, 30}, Qt::NoButton, false}, // passing over moves nothing
        {QEvent::MouseButtonPress, {100, 80}, Qt::LeftButton, true},
        {QEvent::MouseMove, {120, 90}, Qt::LeftButton, true},
        {QEvent::MouseMove, {200, 180}, Qt::LeftButton, true}, // the bars stop at their ends
        {QEvent::MouseMove, {2, 3}, Qt::LeftButton, true},
        {QEvent::MouseButtonRelease, {60, 50}, Qt::NoButton, false},
        {QEvent::MouseMove, {150, 150}, Qt::NoButton, false},
    };
    QPoint expected = scroll();
    for (const auto& e : events) {
        send(e.type, e.at, e.held);
        if (e.moves)
            expected = scrollCentring(e.at * 8);
        EXPECT_EQ(scroll(), expected) << e.at.x() << "," << e.at.y();
        // The records follow the bars as with scrolling.
        EXPECT_EQ(state().scrollX(), hscroll()->value());
        EXPECT_EQ(pane->frame().topLeft(), QPoint(scroll().x() / 8, scroll().y() / 8));
    }
    // The release at (60, 50) and the later free move change nothing, so the view stays centred on
    // the last drag point, (2, 3) × 8 = (16, 24).
    EXPECT_EQ(scroll(), scrollCentring(QPoint(16, 24)));
    // Moving the view is no step.
    EXPECT_EQ(program->document().undoText(), lastStep);
}

TEST_F(OverviewTest, EveryObjectIsADotOfItsKindsColourThatFollowsIt)
{
    place(TypeKey::Zitadelle, 100, 100);
    place(TypeKey::Baum, 400, 300);
    scrollTo(hscroll(), 300);
    // Placement takes view coordinates, so x 100 after scrolling to 300 is landscape x 400.
    place(TypeKey::Huette, 100, 100); // picture pixel (400, 100)
    // A picture's middle marks its cell.
    EXPECT_EQ(pane->dotAt(QPoint(107 / 8, 107 / 8)), colourOf(TypeKey::Zitadelle));
    EXPECT_EQ(pane->dotAt(QPoint(407 / 8, 307 / 8)), colourOf(TypeKey::Baum));
    EXPECT_EQ(pane->dotAt(QPoint(407 / 8, 107 / 8)), colourOf(TypeKey::Huette));
    EXPECT_EQ(pane->dotAt(QPoint(0, 0)), 0u);

    // Moving object 2, the tree, empties its old cell and fills the new one.
    program->document().moveObject(2, 800, 800);
    EXPECT_EQ(pane->dotAt(QPoint(407 / 8, 307 / 8)), 0u);
    EXPECT_EQ(pane->dotAt(QPoint(807 / 8, 807 / 8)), colourOf(TypeKey::Baum));
    program->document().deleteObjects({3});
    EXPECT_EQ(pane->dotAt(QPoint(407 / 8, 107 / 8)), 0u);
    // The first undo restores the deleted hut, the second moves the tree back and the third
    // removes the hut's placement.
    ASSERT_TRUE(program->document().undo().ok());
    EXPECT_EQ(pane->dotAt(QPoint(407 / 8, 107 / 8)), colourOf(TypeKey::Huette));
    ASSERT_TRUE(program->document().undo().ok());
    ASSERT_TRUE(program->document().undo().ok()); // the hut's placement
    EXPECT_EQ(pane->dotAt(QPoint(407 / 8, 107 / 8)), 0u);
    EXPECT_EQ(pane->dotAt(QPoint(407 / 8, 307 / 8)), colourOf(TypeKey::Baum));
}

} // namespace
