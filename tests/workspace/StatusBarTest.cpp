/*
 * Checks the three labels in the main window's status bar using MapFixture's mouse, palette and
 * dialog helpers. They are the game position under the mouse, the object count as objects are
 * placed, deleted and undone, and the script written last. Each label is found by object name and
 * compared with its exact German text.
 */
#include "actions/ActionDialog.h"
#include "document/MapDocument.h"
#include "editors/MapOptionsWindow.h"
#include "support/MapFixture.h"
#include "workspace/MainWindow.h"
#include "workspace/MapView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStatusBar>

namespace {

class StatusBarTest : public MapFixture {
protected:
    // Finds the status-bar label by object name and returns its current text.
    QString shown(const char* name) { return control<QLabel>(form1->statusBar(), name)->text(); }
};

TEST_F(StatusBarTest, ShowsTheGamePositionUnderTheMouse)
{
    EXPECT_EQ(form1->statusBar()->objectName(), "StatusBar1");
    // Scroll offsets add to the position one to one, and the second coordinate falls as the view
    // moves down. The third case scrolls by 490 and 477, which turns the first case's 1754.28 into
    // 2244.28 and its 3191.23 into 2714.23.
    const struct {
        int h, v, x, y;
        const char* text;
    } cases[] = {
        {0, 0, 100, 100, R"(Spielposition: "1754.28,3191.23")"},
        {0, 0, 0, 0, R"(Spielposition: "1654.28,3291.23")"},
        {490, 477, 100, 100, R"(Spielposition: "2244.28,2714.23")"},
    };
    for (const auto& c : cases) {
        scrollTo(hscroll(), c.h);
        scrollTo(vscroll(), c.v);
        moveMouse(c.x, c.y);
        EXPECT_EQ(shown("StatusPosition"), QString::fromUtf8(c.text));
    }
    // A Leave event sent straight to the map view empties the position label.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(pic1, &leave);
    EXPECT_EQ(shown("StatusPosition"), QString());
}

TEST_F(StatusBarTest, CountsTheObjectsAsTheMapChanges)
{
    EXPECT_EQ(shown("StatusObjekte"), "0 Objekte");
    placeAt("Zitadelle", 10, 10);
    EXPECT_EQ(shown("StatusObjekte"), "1 Objekt");
    placeAt("Hütte", 200, 150);
    placeAt("Feld", 300, 150);
    EXPECT_EQ(shown("StatusObjekte"), "3 Objekte");
    // With nothing chosen in the palette, a right-click on the hut opens its action dialog; the
    // deleted object still counts among the three.
    select("Nichts");
    rightClick(201, 151);
    click(control<QPushButton>(dialog(), "Command2"));
    EXPECT_EQ(shown("StatusObjekte"), "3 Objekte, 1 davon gelöscht");
    // After two undo steps the label reads two objects and no longer mentions a deleted one.
    ASSERT_TRUE(program->document().undo().ok());
    ASSERT_TRUE(program->document().undo().ok());
    EXPECT_EQ(shown("StatusObjekte"), "2 Objekte");
}

TEST_F(StatusBarTest, ShowsTheScriptWrittenLast)
{
    const QString saved = QDir::currentPath();
    const QString maps = dir.file("maps");
    ASSERT_TRUE(QDir().mkpath(maps));
    // The script goes into the current folder, so the test moves into a fresh maps folder and
    // returns to the saved one at the end.
    ASSERT_TRUE(QDir::setCurrent(maps));
    auto* create = control<QPushButton>(form1, "Command1");
    EXPECT_EQ(shown("StatusSkript"), QString());
    ASSERT_TRUE(store->write("mapoption", "scape", "FourGods").ok()); // no error for the check to ask about

    MapOptionsWindow& options = program->mapOptions();
    options.show();
    typeInto(control<QLineEdit>(&options, "name_karte"), "Insel");
    click(control<QPushButton>(&options, "ok_button"));
    click(create);
    const QString path = QDir::toNativeSeparators(QDir(maps).filePath("Insel.txt"));
    ASSERT_TRUE(QFile::exists(path));
    // The pattern is anchored at both ends, escapes the path and expects the time as two-digit
    // hours, minutes and seconds.
    const QRegularExpression written("^Skript geschrieben: " + QRegularExpression::escape(path)
                                     + " um \\d\\d:\\d\\d:\\d\\d$");
    EXPECT_TRUE(written.match(shown("StatusSkript")).hasMatch()) << shown("StatusSkript").toStdString();

    // A script that could not be written leaves the line as it was.
    const QString before = shown("StatusSkript");
    options.show();
    // The slashes lead into folders that do not exist, so the write fails and exactly one error is
    // reported.
    typeInto(control<QLineEdit>(&options, "name_karte"), "kein/Ordner/Insel");
    click(control<QPushButton>(&options, "ok_button"));
    click(create);
    EXPECT_EQ(reporter.errors().size(), 1);
    EXPECT_EQ(shown("StatusSkript"), before);
    QDir::setCurrent(saved);
}

} // namespace
