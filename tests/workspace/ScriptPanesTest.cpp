/*
 * Tests the docks and status items that follow the generated script: the Kartenpruefung problem
 * list with its status-bar count button, Erstellen's question when the map has errors, and the
 * Skriptvorschau line list. SetUp moves the working directory to the fixture's directory, where
 * Erstellen writes, and stores the landscape and the map name Insel, so the written file is
 * Insel.txt. The check runs behind the map through LiveCheck; tests wait for it to become current
 * before they read counts or rows. TearDown restores the working directory.
 */
#include "document/MapDocument.h"
#include "editors/EditorWindow.h"
#include "export/LiveCheck.h"
#include "export/ScriptPreview.h"
#include "support/MapFixture.h"
#include "workspace/MainWindow.h"
#include "workspace/ScriptPreviewPane.h"

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeView>

namespace {

class ScriptPanesTest : public MapFixture {
protected:
    void SetUp() override
    {
        MapFixture::SetUp();
        ASSERT_TRUE(QDir::setCurrent(dir.path())); // where "Erstellen" writes
        ASSERT_TRUE(store->write("mapoption", "scape", "FourGods").ok());
        ASSERT_TRUE(store->write("mapoption", "name", "Insel").ok());
    }
    void TearDown() override { QDir::setCurrent(saved_); }

    QDockWidget* pane(const char* name) { return control<QDockWidget>(form1, name); }
    QTreeView* problems() { return control<QTreeView>(pane("Kartenpruefung"), "Probleme"); }
    QStringList problemTexts()
    {
        QStringList texts;
        const QAbstractItemModel* list = problems()->model();
        for (int row = 0; row < list->rowCount(); ++row)
            texts << list->index(row, 0).data().toString() + " | " + list->index(row, 1).data().toString() + " | "
                         + list->index(row, 2).data().toString();
        return texts;
    }
    // Waits for the check that follows the map to catch up with it.
    void waitForTheCheck()
    {
        LiveCheck* live = form1->findChild<LiveCheck*>();
        ASSERT_TRUE(live);
        // Polls up to 500 times at 10 ms, about five seconds, before failing; the final
        // processEvents lets the pane and status bar take in the finished check.
        for (int i = 0; i < 500 && !live->isCurrent(); ++i)
            QTest::qWait(10);
        ASSERT_TRUE(live->isCurrent());
        QCoreApplication::processEvents();
    }
    QString statusCount() { return control<QPushButton>(form1, "StatusPruefung")->text(); }
    // Builds one error and one warning: the hut's c1 names "Dorfzentrum 4", which does not exist,
    // and one citadel has no script line; each type's editor is hidden after placing.
    void twoCitadelsAndAHutOfNoCentre()
    {
        placeAt("Zitadelle", 20, 20);
        placeAt("Zitadelle", 200, 200);
        program->editor(TypeKey::Zitadelle)->hide();
        placeAt("Hütte", 300, 300);
        program->editor(TypeKey::Huette)->hide();
        // The hut's script line is written straight into the store, so the hut has a line without
        // confirming its window.
        ASSERT_TRUE(store->write("Hütte 1", "homezeile", "CREATE_ABODE(3, \"1,1\", \"CELTIC_ABODE_A\", 0, 0, 0, 0)").ok());
        ASSERT_TRUE(store->write("Hütte 1", "c1", "Dorfzentrum 4").ok());
    }

private:
    // Initialised when the fixture is constructed, before SetUp changes the directory, so TearDown
    // returns to the directory the run began in.
    QString saved_ = QDir::currentPath();
};

TEST_F(ScriptPanesTest, TheCheckListsProblemsAndOpensTheEditorOfOne)
{
    twoCitadelsAndAHutOfNoCentre();
    EXPECT_FALSE(pane("Kartenpruefung")->isVisible());
    // The dock stays hidden until the check is asked for through the MapPruefen action.
    control<QAction>(form1, "MapPruefen")->trigger();
    EXPECT_TRUE(pane("Kartenpruefung")->isVisible());
    EXPECT_EQ(problemTexts(), (QStringList{
                                  "Fehler | Hütte 1 | „Dorfzentrum 4“ nennt das Dorfzentrum „DorfZ 4“, das es nicht gibt.",
                                  "Warnung | Zitadelle 2 | Das Objekt wurde nie bestätigt: Das Skript enthält dafür "
                                  "keine Zeile.",
                              }));
    const QRect row = problems()->visualRect(problems()->model()->index(0, 0));
    QTest::mouseDClick(problems()->viewport(), Qt::LeftButton, {}, row.center());
    EditorWindow* editor = program->editor(TypeKey::Huette);
    ASSERT_TRUE(waitActive(editor));
    // Placed after the two citadels, the hut is object 3; the double-click both opens its editor
    // and makes it current.
    EXPECT_EQ(editor->objectIndex(), 3);
    EXPECT_EQ(program->state().currentIndex, 3);
}

TEST_F(ScriptPanesTest, ErstellenAsksWhenTheMapHasErrors)
{
    twoCitadelsAndAHutOfNoCentre();
    auto* create = control<QPushButton>(form1, "Command1");
    // The scripted answer "Abbrechen" declines, so no file is written, but the check pane is
    // shown.
    reporter.answers = {"Abbrechen"};
    click(create);
    ASSERT_EQ(reporter.questions, QStringList{"Die Karte hat 1 Fehler. Trotzdem erstellen?"});
    EXPECT_EQ(reporter.questionButtons[0], (QStringList{"Trotzdem erstellen", "Abbrechen"}));
    EXPECT_FALSE(QFile::exists("Insel.txt"));
    EXPECT_TRUE(pane("Kartenpruefung")->isVisible());

    reporter.answers = {"Trotzdem erstellen"};
    click(create);
    EXPECT_TRUE(QFile::exists("Insel.txt"));
    EXPECT_TRUE(reporter.boxes.isEmpty()) << "a written script is named in the status bar, not in a box";

    // With warnings only, it writes without asking.
    ASSERT_TRUE(store->write("Hütte 1", "homezeile", "").ok());
    placeAt("DorfZ", 400, 400);
    program->editor(TypeKey::DorfZ)->hide();
    // Questions are cleared and the file removed, so the third click is judged on its own.
    reporter.questions.clear();
    QFile::remove("Insel.txt");
    click(create);
    EXPECT_TRUE(reporter.questions.isEmpty());
    EXPECT_TRUE(QFile::exists("Insel.txt"));
}

// The pane and the counts in the status bar follow every change of the map, and never
// show what belongs to a map that is no longer open.
TEST_F(ScriptPanesTest, TheCheckFollowsEveryChange)
{
    placeAt("Zitadelle", 20, 20);
    waitForTheCheck();
    EXPECT_EQ(statusCount(), "0 Fehler, 1 Warnung");
    EXPECT_EQ(problemTexts(), QStringList{"Warnung | Karte | Die Karte hat nur eine Zitadelle; eine "
                                          "Mehrspielerkarte braucht mindestens zwei."});
    placeAt("Feld", 300, 300);
    program->editor(TypeKey::Feld)->hide();
    waitForTheCheck();
    EXPECT_EQ(statusCount(), "0 Fehler, 2 Warnungen");
    // A problem in row 1 is made current before a new field adds another warning.
    problems()->setCurrentIndex(problems()->model()->index(1, 2));

    // The chosen problem stays chosen while it is there.
    placeAt("Feld", 400, 400);
    program->editor(TypeKey::Feld)->hide();
    waitForTheCheck();
    EXPECT_EQ(statusCount(), "0 Fehler, 3 Warnungen");
    // After the rows are rebuilt, the current index must still point at the problem for "Feld 1".
    EXPECT_EQ(problems()->currentIndex().siblingAtColumn(1).data().toString(), "Feld 1");

    // Deleted, the field is no problem; undone, it is again.
    program->document().deleteObject(2);
    waitForTheCheck();
    EXPECT_EQ(statusCount(), "0 Fehler, 2 Warnungen");
    ASSERT_TRUE(program->document().undo().ok());
    waitForTheCheck();
    EXPECT_EQ(statusCount(), "0 Fehler, 3 Warnungen");

    // A click on the counts opens the pane.
    EXPECT_FALSE(pane("Kartenpruefung")->isVisible());
    click(control<QPushButton>(form1, "StatusPruefung"));
    EXPECT_TRUE(pane("Kartenpruefung")->isVisible());

    // Another map: nothing of the one before stays, not even for a moment.
    program->document().replace(MapContent(), {}, false);
    EXPECT_EQ(problemTexts(), QStringList{" |  | Keine Probleme gefunden."});
    EXPECT_EQ(statusCount(), QString());
    waitForTheCheck();
    EXPECT_EQ(statusCount(), "2 Fehler, 1 Warnung");
    EXPECT_EQ(problemTexts().last(),
              "Warnung | Karte | Die Karte hat keine Zitadelle; eine Mehrspielerkarte braucht mindestens zwei.");
}

TEST_F(ScriptPanesTest, ThePreviewFollowsTheMapAndMarksTheCurrentObject)
{
    pane("Skriptvorschau")->show();
    ScriptPreview& preview = static_cast<ScriptPreviewPane*>(pane("Skriptvorschau"))->preview();
    placeAt("Zitadelle", 20, 20);
    placeAt("Zitadelle", 200, 200);
    program->editor(TypeKey::Zitadelle)->hide();
    QCoreApplication::processEvents();
    const int lines = preview.rowCount();
    ASSERT_TRUE(store->write("Zitadelle 2", "Zeile2", "CREATE_CITADEL(\"1854.28,3111.23\", 0, \"player_two\", 1745, 1000)")
                    .ok());
    // Moving the citadel 100 right and 100 down changes its stored line: the first coordinate
    // rises by 100 and the second falls by 120.
    program->document().moveObject(2, 300, 300); // a change of the map brings the new line along
    QCoreApplication::processEvents();
    ASSERT_EQ(preview.rowCount(), lines + 1);
    const int citadel = preview.firstRowOf(2);
    ASSERT_GE(citadel, 0);
    EXPECT_EQ(preview.data(preview.index(citadel)).toString(),
              "CREATE_CITADEL(\"1954.28,2991.23\", 0, \"player_two\", 1745, 1000)");

    // The current object's lines are marked; a clicked line makes its object current.
    rightClick(205, 205);
    // After the right-click, the citadel's row carries kMarkedRole and the first row does not.
    EXPECT_TRUE(preview.data(preview.index(citadel), ScriptPreview::kMarkedRole).toBool());
    EXPECT_FALSE(preview.data(preview.index(0), ScriptPreview::kMarkedRole).toBool());
    // Object 1 is made current first, so the click on the citadel's line is what must make object
    // 2 current.
    program->state().currentIndex = 1;
    auto* view = control<QListView>(pane("Skriptvorschau"), "Skriptzeilen");
    // The row is scrolled into view so that its visualRect lies inside the viewport for the click.
    view->scrollTo(preview.index(citadel));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(preview.index(citadel)).center());
    EXPECT_EQ(program->state().currentIndex, 2);
}

TEST_F(ScriptPanesTest, ThePreviewStaysWhereTheUserScrolledUntilTheCurrentObjectChanges)
{
    // A small pane makes the list taller than its view, which the scroll checks need.
    pane("Skriptvorschau")->resize(300, 120);
    pane("Skriptvorschau")->show();
    ScriptPreview& preview = static_cast<ScriptPreviewPane*>(pane("Skriptvorschau"))->preview();
    placeAt("Zitadelle", 20, 20);
    program->editor(TypeKey::Zitadelle)->hide();
    placeAt("Zitadelle", 200, 200);
    program->editor(TypeKey::Zitadelle)->hide();
    ASSERT_TRUE(store->write("Zitadelle 2", "Zeile2", "CREATE_CITADEL(\"1854.28,3111.23\", 0, \"player_two\", 1745, 1000)")
                    .ok());
    program->document().moveObject(2, 300, 300);
    QCoreApplication::processEvents();
    auto* view = control<QListView>(pane("Skriptvorschau"), "Skriptzeilen");
    ASSERT_GT(view->verticalScrollBar()->maximum(), 0) << "the preview must be taller than its pane";

    view->verticalScrollBar()->setValue(0);
    // The scroll position must survive the map's timed refreshes while the current object stays
    // the same.
    QTest::qWait(1200); // the map's timer passes twice
    EXPECT_EQ(view->verticalScrollBar()->value(), 0);

    // Another current object brings its lines into sight.
    rightClick(25, 25);
    rightClick(305, 305);
    const QRect citadel = view->visualRect(preview.index(preview.firstRowOf(2)));
    EXPECT_TRUE(view->viewport()->rect().intersects(citadel));
}

} // namespace
