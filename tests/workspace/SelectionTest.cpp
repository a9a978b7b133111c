/*
 * Tests selecting on the map picture while "Nichts" is chosen: clicks with and without Strg or
 * Umschalt, the rubber band, Strg+A and Escape, and selection through rows of the Objekte table.
 * The fixture places a citadel, a hut, a field and a tree as objects 1 to 4 at known points. Mouse
 * events go straight to pic1 through send and drag. Other tests require that dragging and arrow
 * nudges move the whole selection as one undo step, that Entf deletes it as one, and that random
 * changes followed by one undo give back the objects and the script exactly.
 */
#include "document/MapContent.h"
#include "document/MapDocument.h"
#include "document/ObjectList.h"
#include "export/ScriptWriter.h"
#include "model/SharedState.h"
#include "support/MapFixture.h"
#include "widgets/Pictures.h"
#include "workspace/MainWindow.h"
#include "workspace/MapView.h"

#include <QApplication>
#include <QDockWidget>
#include <QMouseEvent>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <random>

namespace {

// The left button on the map with "Nichts" chosen: selecting, never placing.
class SelectionTest : public MapFixture {
protected:
    void SetUp() override
    {
        MapFixture::SetUp();
        place(TypeKey::Zitadelle, 100, 100);
        place(TypeKey::Huette, 200, 100);
        place(TypeKey::Feld, 300, 300);
        place(TypeKey::Baum, 305, 305); // under the field's picture
        expand("Geb");
        select("Nichts");
        table = control<QTableView>(control<QDockWidget>(form1, "Objekte"), "Objektliste");
    }
    SharedState& state() { return program->state(); }
    std::vector<int> selected() const { return form1->selection().indices(); }
    // The objects whose rows the Objekte pane has selected.
    std::vector<int> selectedRows() const
    {
        std::vector<int> indices;
        // Rows are mapped back to object indices through kIndexRole and sorted, so they compare
        // with the expected index lists in ascending order.
        for (const QModelIndex& row : table->selectionModel()->selectedRows())
            indices.push_back(row.data(ObjectList::kIndexRole).toInt());
        std::sort(indices.begin(), indices.end());
        return indices;
    }
    // The mouse as the user drives it: pressed at `from`, moved, released at `to`.
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        moveMouse(from.x(), from.y());
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, modifiers);
        // A move through the middle and a move to `to` make two move events; with from equal to
        // to, both land on the press point, which clickWith uses as a plain click.
        const QPoint middle = (from + to) / 2;
        send(QEvent::MouseMove, middle, Qt::LeftButton, modifiers);
        send(QEvent::MouseMove, to, Qt::LeftButton, modifiers);
        send(QEvent::MouseButtonRelease, to, Qt::NoButton, modifiers);
    }
    void clickWith(QPoint at, Qt::KeyboardModifiers modifiers) { drag(at, at, modifiers); }
    void send(QEvent::Type type, QPoint at, Qt::MouseButtons held, Qt::KeyboardModifiers modifiers)
    {
        // Press and release name the left button as the one that changed; moves name none. `held`
        // gives the buttons still down: the left button during press and moves, none after
        // release.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        // The global position is derived from pic1's own mapping, so both positions in the event
        // agree.
        QMouseEvent event(type, QPointF(at), pic1->mapToGlobal(QPointF(at)), button, held, modifiers);
        QApplication::sendEvent(pic1, &event);
    }

    QTableView* table = nullptr;
};

TEST_F(SelectionTest, ClicksSelectAndModifiersAddAndRemove)
{
    const qint16 current = state().currentIndex;
    const QString lastStep = program->document().undoText();
    const struct {
        QPoint at;
        Qt::KeyboardModifiers modifiers;
        std::vector<int> selected;
    } clicks[] = {
        {{105, 105}, Qt::NoModifier, {1}},
        {{205, 105}, Qt::NoModifier, {2}},
        {{105, 105}, Qt::ControlModifier, {1, 2}},
        {{310, 310}, Qt::ShiftModifier, {1, 2, 3}}, // the first object under the mouse
        {{205, 105}, Qt::ShiftModifier, {1, 3}},
        {{105, 105}, Qt::NoModifier, {1, 3}}, // a selected object keeps the selection
        {{500, 500}, Qt::ControlModifier, {1, 3}},
        {{500, 500}, Qt::NoModifier, {}}, // empty ground clears
    };
    for (const auto& c : clicks) {
        clickWith(c.at, c.modifiers);
        EXPECT_EQ(selected(), c.selected) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(selectedRows(), c.selected);
        QList<QPointF> frames;
        for (const int index : c.selected)
            frames.append(QPointF(state().objects()[index].x, state().objects()[index].y));
        EXPECT_EQ(pic1->markedSelected(), frames);
        // Selecting makes no step and leaves the current object alone.
        EXPECT_EQ(state().currentIndex, current);
        EXPECT_EQ(state().count(), 4);
        // The undo text is unchanged, so selecting recorded no step.
        EXPECT_EQ(program->document().undoText(), lastStep);
    }
}

TEST_F(SelectionTest, TheRubberBandSelectsWhatItTouches)
{
    const struct {
        QPoint from, to;
        Qt::KeyboardModifiers modifiers;
        std::vector<int> selected;
    } bands[] = {
        {{90, 90}, {250, 120}, Qt::NoModifier, {1, 2}},
        {{250, 120}, {90, 90}, Qt::NoModifier, {1, 2}},   // drawn backwards
        {{330, 330}, {314, 314}, Qt::NoModifier, {3, 4}}, // the field's last pixel and the tree
        {{330, 330}, {315, 315}, Qt::NoModifier, {4}},    // beyond the field's picture
        {{50, 50}, {100, 100}, Qt::ShiftModifier, {1, 4}}, // the citadel's first pixel added
        {{50, 50}, {99, 99}, Qt::NoModifier, {}},
    };
    for (const auto& b : bands) {
        drag(b.from, b.to, b.modifiers);
        EXPECT_EQ(selected(), b.selected) << b.from.x() << "," << b.from.y();
        EXPECT_EQ(selectedRows(), b.selected);
    }
}

TEST_F(SelectionTest, StrgASelectsAllAndEscClears)
{
    // A deleted object cannot be selected.
    state().mouseX = 205;
    state().mouseY = 105;
    deleteCurrent();
    pic1->setFocus();
    QTest::keyClick(pic1, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(selected(), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(selectedRows(), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(pic1->markedSelected().size(), 3);
    QTest::keyClick(pic1, Qt::Key_Escape);
    EXPECT_TRUE(selected().empty());
    EXPECT_TRUE(selectedRows().empty());
    EXPECT_TRUE(pic1->markedSelected().isEmpty());
}

TEST_F(SelectionTest, ThePaneSetsTheSelectionWithSeveralRows)
{
    const auto rowRect = [this](int row) { return table->visualRect(table->model()->index(row, 0)); };
    // Rows 0 to 2 are objects 1 to 3: Umschalt selects the range from row 0 to row 2, and Strg on
    // row 1 then removes the hut.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rowRect(0).center());
    EXPECT_EQ(selected(), (std::vector<int>{1}));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ShiftModifier, rowRect(2).center());
    EXPECT_EQ(selected(), (std::vector<int>{1, 2, 3}));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ControlModifier, rowRect(1).center());
    EXPECT_EQ(selected(), (std::vector<int>{1, 3}));
    EXPECT_EQ(pic1->markedSelected().size(), 2);
}

// Picture positions, states and the script: what an undo must give back exactly.
struct MapState {
    std::vector<PlacedObject> objects;
    QByteArray script;
    // Defaulted equality compares every object record and the script byte for byte.
    bool operator==(const MapState&) const = default;
};

TEST_F(SelectionTest, DraggingMovesTheSelectionLiveAsOneStep)
{
    drag({90, 90}, {250, 120}); // citadel and hut
    ASSERT_EQ(selected(), (std::vector<int>{1, 2}));
    moveMouse(205, 105);
    // Pressing on the already selected hut grabs the whole selection instead of starting a new
    // band.
    send(QEvent::MouseButtonPress, {205, 105}, Qt::LeftButton, Qt::NoModifier);
    // The move of 30 right and 40 down puts the frames at 130,140 and 230,140 while the records
    // still hold 100.
    send(QEvent::MouseMove, {235, 145}, Qt::LeftButton, Qt::NoModifier);
    // Live: the pictures and frames moved, the records not yet.
    EXPECT_EQ(state().objects()[1].x, 100.0f);
    EXPECT_EQ(pic1->markedSelected(), (QList<QPointF>{{130, 140}, {230, 140}}));
    // Icons are drawn at 15 pixels, so the hut's scaled picture must appear at its new place in
    // the shown image.
    form1->iconPass(15);
    const QImage hut = program->mainWindow().findChild<ImageList*>("ImageList1")->scaled(TypeKey::Huette, 15);
    EXPECT_EQ(pic1->shown().copy(230, 140, 15, 15), hut);
    send(QEvent::MouseMove, {255, 165}, Qt::LeftButton, Qt::NoModifier);
    send(QEvent::MouseButtonRelease, {255, 165}, Qt::NoButton, Qt::NoModifier);
    // At release the total move is 50 right and 60 down: the citadel ends at x 150 and the hut at
    // y 160, recorded as a single step.
    EXPECT_EQ(state().pictureX(1), 150.0f);
    EXPECT_EQ(state().pictureY(2), 160.0f);
    EXPECT_TRUE(state().objects()[2].moved);
    EXPECT_EQ(program->document().undoText(), "2 Objekte verschieben");
    ASSERT_TRUE(program->document().undo().ok());
    EXPECT_EQ(state().pictureX(1), 100.0f);
    EXPECT_EQ(state().pictureX(2), 200.0f);
    EXPECT_FALSE(state().objects()[2].moved);

    // Back where it began: no step.
    const QString lastStep = program->document().undoText();
    // A press and release on one point moves nothing.
    drag({105, 105}, {105, 105});
    drag({105, 105}, {140, 140});
    drag({140, 140}, {105, 105});
    // The drags after it record moves, which empties the redo left by the undo above.
    EXPECT_EQ(program->document().undoText(), "2 Objekte verschieben");
    EXPECT_EQ(program->document().redoText(), QString());
    // Not off the landscape picture: the citadel stops at its left and top edges.
    drag({105, 105}, {-400, -400});
    EXPECT_EQ(state().pictureX(1), 0.0f);
    EXPECT_EQ(state().pictureY(1), 0.0f);
    EXPECT_EQ(state().pictureX(2), 100.0f);
}

TEST_F(SelectionTest, ArrowsNudgeAndEntfDeletesAsOneStep)
{
    // The band from 90,90 to 320,320 touches all four objects.
    drag({90, 90}, {320, 320});
    ASSERT_EQ(selected(), (std::vector<int>{1, 2, 3, 4}));
    pic1->setFocus();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        float x, y;
    } keys[] = {{Qt::Key_Right, Qt::NoModifier, 101, 100}, {Qt::Key_Down, Qt::ShiftModifier, 101, 110},
                {Qt::Key_Left, Qt::ShiftModifier, 91, 110}, {Qt::Key_Up, Qt::NoModifier, 91, 109}};
    for (const auto& k : keys) {
        QTest::keyClick(pic1, k.key, k.modifiers);
        EXPECT_EQ(state().pictureX(1), k.x);
        EXPECT_EQ(state().pictureY(1), k.y);
        EXPECT_EQ(state().pictureX(4), k.x + 205);
        EXPECT_EQ(program->document().undoText(), "4 Objekte verschieben");
    }
    QTest::keyClick(pic1, Qt::Key_Delete);
    for (int index = 1; index <= 4; ++index)
        EXPECT_TRUE(state().objects()[index].deleted) << index;
    EXPECT_EQ(program->document().undoText(), "4 Objekte löschen");
    EXPECT_TRUE(selected().empty());
    ASSERT_TRUE(program->document().undo().ok());
    EXPECT_FALSE(state().objects()[3].deleted);
    // The field went right 1 and left 10, so the undone delete gives it back at 300 − 9 = 291.
    EXPECT_EQ(state().pictureX(3), 291.0f);
}

// Drag, nudge and delete over random maps and selections, each undone: the table, the
// stored entries and the script are exactly as before.
TEST_F(SelectionTest, EveryChangeUndoneGivesBackTheMap)
{
    const auto snapshot = [this] {
        const MapContent content = program->document().content();
        return MapState{content.objects, composeScript(program->document().entries(), state()).bytes};
    };
    // Fixed seeds make every run place and change the same objects.
    std::mt19937 random(17);
    std::uniform_int_distribution<int> position(20, 650);
    for (int i = 0; i < 40; ++i)
        place(allTypeKeys()[std::size_t(i % kTypeKeyCount)], qint16(position(random)), qint16(position(random)));
    int changes = 0;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        std::mt19937 rolls(seed);
        const MapState before = snapshot();
        // Each seed gets its own generator, so one round's rolls do not depend on the rounds
        // before it.
        const QPoint from(position(rolls), position(rolls) % 540);
        // A band, or a click on an object: with Strg neither drags.
        drag(from, from + QPoint(int(rolls() % 300), int(rolls() % 300)), Qt::ControlModifier);
        const QString step = program->document().undoText();
        pic1->setFocus();
        // Seeds cycle through three changes: a drag from a selected object, an arrow nudge with or
        // without Umschalt, or Entf.
        switch (seed % 3) {
        case 0:
            if (!selected().empty()) {
                // Grabbed by a selected object.
                const ObjectRecord& grabbed = state().objects()[selected().front()];
                // Grabbing one pixel in from the record's corner presses on that object's own
                // picture.
                const QPoint at(int(grabbed.x) + 1, int(grabbed.y) + 1);
                drag(at, QPoint(position(rolls), position(rolls) % 540));
            }
            break;
        case 1:
            QTest::keyClick(pic1, Qt::Key_Left, rolls() % 2 ? Qt::ShiftModifier : Qt::NoModifier);
            break;
        default:
            QTest::keyClick(pic1, Qt::Key_Delete);
            break;
        }
        // A step is undone only when the undo text changed, so rounds that changed nothing do not
        // undo an earlier step.
        if (program->document().undoText() != step) {
            ++changes;
            ASSERT_TRUE(program->document().undo().ok());
        }
        EXPECT_TRUE(snapshot() == before) << seed;
        QTest::keyClick(pic1, Qt::Key_Escape);
    }
    // More than 40 of the 60 rounds must have changed the map, so the comparisons test actual
    // undos.
    EXPECT_GT(changes, 40);
}

TEST_F(SelectionTest, WithATypeChosenTheLeftButtonPlacesAsBefore)
{
    clickWith({105, 105}, Qt::NoModifier);
    select("Feld");
    // With a type chosen, the left click places a fifth object and leaves the citadel's selection
    // as it was.
    leftClick(400, 400);
    EXPECT_EQ(state().count(), 5);
    EXPECT_EQ(selected(), (std::vector<int>{1}));
}

} // namespace
