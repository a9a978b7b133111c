/*
 * Drives the strew brush through the main window. SetUp places a citadel and a tree, so strewn
 * objects start at index 3 and are counted as the total minus two. Then the palette's "Streuen" is
 * chosen and its dock pane opened. choose fills the pane's controls and stroke sends press, moves
 * and release to the map view. The tests check the pane and its hint, the names and stored entries
 * of strewn objects, that a whole stroke is one undo step, that confirming a strewn tree changes
 * nothing, and that nothing is strewn before a citadel exists.
 */
#include "document/MapDocument.h"
#include "editors/EditorWindow.h"
#include "model/NameTable.h"
#include "model/SharedState.h"
#include "model/StrewBrush.h"
#include "statements/SceneryStatement.h"
#include "support/MapFixture.h"
#include "support/MapSnapshot.h"
#include "workspace/MainWindow.h"
#include "workspace/MapView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>

namespace {

// "Streuen" chosen in the palette: dragging over the map strews trees or rocks.
class StrewBrushWindowTest : public MapFixture {
protected:
    void SetUp() override
    {
        MapFixture::SetUp();
        // The citadel is placed first and the tree second; the no-citadel test undoes exactly
        // these two placements.
        place(TypeKey::Zitadelle, 100, 100);
        place(TypeKey::Baum, 600, 500);
        select("Streuen");
        panel = control<QDockWidget>(form1, "Streuen");
    }
    SharedState& state() { return program->state(); }
    MapSnapshot snapshot() const { return snapshotOf(program->document()); }
    // The mouse as the user drives it: pressed at the first point, moved along, released.
    void stroke(const QList<QPoint>& path)
    {
        // The mouse is moved to the start before the press, so the view knows the position at the
        // moment of the press.
        moveMouse(path.first().x(), path.first().y());
        mouseEvent(pic1, QEvent::MouseButtonPress, Qt::LeftButton, path.first());
        // The first point is sent as a move as well, right after the press.
        for (const QPoint point : path)
            mouseEvent(pic1, QEvent::MouseMove, Qt::NoButton, point);
        mouseEvent(pic1, QEvent::MouseButtonRelease, Qt::LeftButton, path.last());
    }
    // Sets the pane as the user would: what to strew, which kinds, how many per dab.
    void choose(const QString& what, const QList<int>& kinds, int perDab)
    {
        control<QComboBox>(panel, "StreuenWas")->setCurrentText(what);
        auto* list = control<QListWidget>(panel, "StreuenArten");
        // Rows listed in kinds are checked and every other row is unchecked, so earlier choices do
        // not carry over.
        for (int row = 0; row < list->count(); ++row)
            list->item(row)->setCheckState(kinds.contains(row) ? Qt::Checked : Qt::Unchecked);
        auto* density = control<QSpinBox>(panel, "StreuenDichte");
        // The box is cleared and the number typed key by key, so the value goes through the spin
        // box's text as user input does.
        density->clear();
        QTest::keyClicks(density, QString::number(perDab));
    }

    QDockWidget* panel = nullptr;
};

TEST_F(StrewBrushWindowTest, ChoosingTheBrushShowsItsPaneAndSaysSo)
{
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(control<QLabel>(form1, "Label1")->text(), "Sie streuen nun Bäume oder Steine");
}

TEST_F(StrewBrushWindowTest, AStrokePlacesConfirmedObjectsAsOneStep)
{
    choose("Steine", {1, 3}, 2);
    const MapSnapshot before = snapshot();
    const int history = program->document().historyIndex();
    stroke({{200, 200}, {230, 200}, {260, 210}, {300, 220}, {360, 220}});
    // The stroke spans 160 pixels in x, from 200 to 360; only that span enters the expected count,
    // with two objects per dab as chosen above.
    const int strewn = state().count() - 2;
    // A dab where the stroke begins and one per radius of its way.
    ASSERT_EQ(strewn, 2 * (1 + (360 - 200) / StrewStroke::kRadius - 0)) << "objects";
    EXPECT_EQ(program->document().historyIndex(), history + 1);
    EXPECT_EQ(program->document().undoText(), QString("%1 Objekte setzen").arg(strewn));

    const QStringList kinds = sceneryTraits(SceneryKind::Rock).kinds().names();
    // Objects 1 and 2 are the citadel and the tree, so the rock at index 3 is "Stein 1".
    for (int index = 3; index <= state().count(); ++index) {
        const ObjectRecord& record = state().objects()[index];
        EXPECT_EQ(record.name, QString("Stein %1").arg(index - 2));
        // Stored exactly as the rock window's OK stores its boxes at the rock's place.
        const SceneryBoxes boxes = storedSceneryBoxes(SceneryKind::Rock, program->document().entries(), record.name);
        // Only rows 1 and 3 were checked, so every rock must use one of those two kind names.
        EXPECT_TRUE(boxes.kind == kinds[1] || boxes.kind == kinds[3]) << boxes.kind.toStdString();
        // The expected entries are recomputed from the stored boxes at the rock's own game
        // coordinates, and each key must match what the stroke wrote.
        const Confirmation expected =
            confirmScenery(SceneryKind::Rock, record.name, boxes, state().gameX(index), state().gameZ(index));
        ASSERT_FALSE(expected.refused());
        for (const StoreBatch::Entry& entry : expected.batch.entries())
            EXPECT_EQ(program->document().entries().read(record.name, entry.key), entry.value) << entry.key.toStdString();
    }

    // One undo takes the whole stroke back; redo brings it again.
    const MapSnapshot after = snapshot();
    ASSERT_TRUE(program->document().undo().ok());
    EXPECT_TRUE(snapshot() == before);
    ASSERT_TRUE(program->document().redo().ok());
    EXPECT_TRUE(snapshot() == after);
}

TEST_F(StrewBrushWindowTest, AStrewnTreeConfirmedInItsWindowStaysAsItWas)
{
    choose("Bäume", {4}, 1);
    stroke({{400, 300}});
    ASSERT_EQ(state().count(), 3);
    const MapSnapshot strewn = snapshot();
    // Object 3 is the only tree strewn; its editor must show kind 4, the one chosen in the pane.
    EditorWindow* editor = openEditor(3);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->objectName(), "AForm14");
    EXPECT_EQ(control<QComboBox>(editor, "art")->currentText(),
              sceneryTraits(SceneryKind::Tree).kinds().names()[4]);
    click(control<QPushButton>(editor, "ok_button"));
    EXPECT_FALSE(editor->isVisible());
    // Confirming without changes must write nothing, so the snapshot stays equal.
    EXPECT_TRUE(snapshot() == strewn);
}

TEST_F(StrewBrushWindowTest, BeforeTheFirstCitadelItStrewsNothingAndSaysSo)
{
    ASSERT_TRUE(program->document().undo().ok());
    ASSERT_TRUE(program->document().undo().ok());
    stroke({{300, 300}, {400, 300}});
    EXPECT_EQ(state().count(), 0);
    EXPECT_EQ(form1->statusBar()->currentMessage(), "Zuerst eine Zitadelle setzen: Vorher streut der Pinsel nichts.");
}

// Strokes over many seeds, each undone: the map is exactly as before.
TEST_F(StrewBrushWindowTest, EveryStrokeUndoneGivesBackTheMap)
{
    for (int seed = 0; seed < 12; ++seed) {
        // Even seeds strew trees and odd seeds strew rocks. Each seed checks one rotating kind
        // plus kind 5, with 1 to 4 objects per dab.
        choose(seed % 2 ? "Steine" : "Bäume", {seed % 3, 5}, 1 + seed % 4);
        const MapSnapshot before = snapshot();
        // 47 * seed % 600 is taken before the offset is added; seed 5 gives (275, 185), and every
        // start lies within 40..639 by 30..529.
        const QPoint from(40 + 47 * seed % 600, 30 + 31 * seed % 500);
        stroke({from, from + QPoint(60, 10), from + QPoint(90, 70)});
        // More than two objects proves the stroke strewed something, so the undo below has a real
        // step to take back.
        ASSERT_GT(state().count(), 2);
        ASSERT_TRUE(program->document().undo().ok());
        EXPECT_TRUE(snapshot() == before) << seed;
    }
}

} // namespace
