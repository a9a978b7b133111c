#include "document/MapDocument.h"
#include "document/ObjectList.h"
#include "model/SharedState.h"
#include "support/MapFixture.h"
#include "workspace/MainWindow.h"
#include "workspace/MapView.h"

#include <QApplication>
#include <QDockWidget>
#include <QMouseEvent>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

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
        const QPoint middle = (from + to) / 2;
        send(QEvent::MouseMove, middle, Qt::LeftButton, modifiers);
        send(QEvent::MouseMove, to, Qt::LeftButton, modifiers);
        send(QEvent::MouseButtonRelease, to, Qt::NoButton, modifiers);
    }
    void clickWith(QPoint at, Qt::KeyboardModifiers modifiers) { drag(at, at, modifiers); }
    void send(QEvent::Type type, QPoint at, Qt::MouseButtons held, Qt::KeyboardModifiers modifiers)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(at), pic1->mapToGlobal(QPointF(at)), button, held, modifiers);
        QApplication::sendEvent(pic1, &event);
    }

    QTableView* table = nullptr;
};

TEST_F(SelectionTest, ClicksSelectAndModifiersAddAndRemove)
{
    const qint16 current = state().curindex;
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
            frames.append(QPointF(state().objects[index].x, state().objects[index].y));
        EXPECT_EQ(pic1->markedSelected(), frames);
        // Selecting makes no step and leaves the current object alone.
        EXPECT_EQ(state().curindex, current);
        EXPECT_EQ(state().co(), 4);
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
    state().mousex = 205;
    state().mousey = 105;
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
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rowRect(0).center());
    EXPECT_EQ(selected(), (std::vector<int>{1}));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ShiftModifier, rowRect(2).center());
    EXPECT_EQ(selected(), (std::vector<int>{1, 2, 3}));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ControlModifier, rowRect(1).center());
    EXPECT_EQ(selected(), (std::vector<int>{1, 3}));
    EXPECT_EQ(pic1->markedSelected().size(), 2);
}

TEST_F(SelectionTest, WithATypeChosenTheLeftButtonPlacesAsBefore)
{
    clickWith({105, 105}, Qt::NoModifier);
    select("Feld");
    leftClick(400, 400);
    EXPECT_EQ(state().co(), 5);
    EXPECT_EQ(selected(), (std::vector<int>{1}));
}

} // namespace
