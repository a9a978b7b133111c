/*
 * Checks how a chosen game folder changes the map's backdrop. With no folder, a built-in sample
 * picture shows and the status bar says so. Once Datei → Spielordner picks a folder holding the
 * FourGods landscape file, several things follow: its ground picture is drawn in the map and the
 * move window, the status bar shows the height under the mouse, height lines can be switched on,
 * and the map check warns of objects in the sea. The fixture writes a sample island file into the
 * folder and sets the document's landscape to FourGods before each test. Further tests cover a
 * damaged file, changing the landscape as an undoable step, and the map choice window's
 * thumbnails.
 */
#include "actions/MoveWindow.h"
#include "document/MapDocument.h"
#include "export/MapCheck.h"
#include "export/ScriptWriter.h"
#include "landscape/GameFolder.h"
#include "landscape/GroundPicture.h"
#include "landscape/GroundText.h"
#include "model/Coordinates.h"
#include "support/MapFixture.h"
#include "support/SampleGround.h"
#include "widgets/LandscapeBackdrop.h"
#include "widgets/Pictures.h"
#include "workspace/LandscapeWindow.h"
#include "workspace/MainWindow.h"
#include "workspace/MapChoiceWindow.h"
#include "workspace/MapView.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>

namespace {

// This is the status bar text while no landscape file is loaded.
const QString kSample = QStringLiteral("Beispielbild – für die echte Landschaft den Spielordner wählen");

// The sample island lies in picture rows 731-1211 and columns 266-746: scrolled down by
// 600, the map shows it at the bottom.
class LandscapeViewTest : public MapFixture {
protected:
    void SetUp() override
    {
        MapFixture::SetUp();
        game = dir.file("Spiel");
        ASSERT_TRUE(QDir().mkpath(game + "/data/Landscape/MULTI_PLAYER"));
        // The file is only written here; the ground stays null until a game folder is chosen.
        writeFourGods(sampleIslandFile().bytes);
        ASSERT_TRUE(program->document().setLandscape("FourGods").ok());
    }

    void writeFourGods(const QByteArray& bytes)
    {
        QFile file(fourGods());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString fourGods() const { return game + "/data/Landscape/MULTI_PLAYER/mpm_4p_1.LND"; }

    // "Datei → Spielordner…", the folder chosen in the dialog.
    void chooseGameFolder()
    {
        // The folder path is queued as the dialog's answer before the action is triggered.
        reporter.chosenFiles = {game};
        control<QAction>(form1, "DateiSpielordner")->trigger();
    }
    QString shown(const char* name) { return control<QLabel>(form1->statusBar(), name)->text(); }
    const Ground& ground() { return *program->backdrop().ground(); }

    QString game;
};

TEST_F(LandscapeViewTest, WithoutAGameFolderTheBuiltInPictureShows)
{
    EXPECT_EQ(shown("StatusLandschaft"), kSample);
    // With no ground loaded, the map shows the built-in landscapePicture at the same pixel.
    EXPECT_EQ(pic1->shown().pixel(300, 300), landscapePicture().pixel(300, 300));
    moveMouse(100, 100);
    EXPECT_EQ(shown("StatusGelaende"), QString());
    EXPECT_EQ(program->backdrop().ground(), nullptr);
}

TEST_F(LandscapeViewTest, TheChosenFolderIsKeptAndItsLandscapeShown)
{
    chooseGameFolder();
    ASSERT_EQ(reporter.fileDialogs.size(), 1);
    EXPECT_EQ(reporter.fileDialogs[0].kind, Reporter::FileChoice::GameFolder);
    // The store is read again through reopenStore, which shows that the folder was written to it.
    EXPECT_EQ(gameFolder(*reopenStore()), game);
    EXPECT_TRUE(reporter.errors().isEmpty());
    EXPECT_EQ(shown("StatusLandschaft"), QString());
    ASSERT_NE(program->backdrop().ground(), nullptr);
    // Scrolled by 600, view row y shows picture row y + 600, so (346, 491) is picture (346, 1091)
    // inside the island.
    scrollTo(vscroll(), 600);
    const QImage expected = groundPicture(ground(), false);
    for (const QPoint point : {QPoint(0, 0), QPoint(346, 491), QPoint(695, 576), QPoint(300, 200)})
        EXPECT_EQ(pic1->shown().pixel(point), expected.pixel(point + QPoint(0, 600))) << point.x() << ", " << point.y();
}

TEST_F(LandscapeViewTest, TheMoveWindowShowsTheSamePicture)
{
    chooseGameFolder();
    program->moveWindow().pickPosition();
    ASSERT_TRUE(waitActive(&program->moveWindow()));
    auto* area = program->moveWindow().findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    const QImage shown = area->widget()->grab().toImage();
    // The move window shows the whole picture unscrolled, so its points are compared at the same
    // coordinates.
    EXPECT_EQ(shown.size(), QSize(kPictureWidth, kPictureHeight));
    const QImage expected = groundPicture(ground(), false);
    for (const QPoint point : {QPoint(0, 0), QPoint(346, 1091), QPoint(296, 1211), QPoint(1675, 1520)})
        EXPECT_EQ(shown.pixel(point), expected.pixel(point)) << point.x() << ", " << point.y();
}

TEST_F(LandscapeViewTest, TheStatusBarShowsTheHeightUnderTheMouse)
{
    chooseGameFolder();
    scrollTo(vscroll(), 600);
    moveMouse(346, 491);
    // Game point (2000.29, 2200.23): altitude 20 and a little, 0.67 units each.
    EXPECT_EQ(shown("StatusGelaende"), groundText(ground(), worldx(346, 0), worldy(491, 600)));
    // Twenty height steps of 0.67 give the 13.4 at the start of the text.
    EXPECT_TRUE(shown("StatusGelaende").startsWith("Höhe 13.4")) << shown("StatusGelaende").toStdString();
    moveMouse(50, 50);
    // View (50, 50) with the scroll of 600 is picture row 650, above the island's rows 731-1211,
    // so it is sea.
    EXPECT_EQ(shown("StatusGelaende"), "Meer");
}

TEST_F(LandscapeViewTest, HeightLinesAreAViewOfTheirOwn)
{
    chooseGameFolder();
    scrollTo(vscroll(), 600);
    QAction* lines = control<QAction>(form1, "AnsichtHoehenlinien");
    EXPECT_FALSE(lines->isChecked());
    lines->trigger();
    EXPECT_TRUE(program->backdrop().heightLines());
    const QImage lined = groundPicture(ground(), true);
    EXPECT_NE(lined, groundPicture(ground(), false));
    // Columns 266 to 695 in steps of 7, at view row 491 (picture row 1091), lie within the
    // island's columns and are compared with the lined picture.
    for (int x = 266; x < 696; x += 7)
        ASSERT_EQ(pic1->shown().pixel(x, 491), lined.pixel(x, 1091)) << x;
    lines->trigger();
    EXPECT_EQ(pic1->shown().pixel(346, 491), groundPicture(ground(), false).pixel(346, 1091));
}

TEST_F(LandscapeViewTest, ADamagedFileIsToldOnceAndTheBuiltInPictureStays)
{
    // Only the first 5000 bytes are written, which the loader rejects as too short.
    writeFourGods(sampleIslandFile().bytes.left(5000));
    chooseGameFolder();
    ASSERT_EQ(reporter.errors().size(), 1);
    // The error names the file path with native separators.
    EXPECT_TRUE(reporter.errors()[0].contains(QDir::toNativeSeparators(fourGods())));
    EXPECT_TRUE(reporter.errors()[0].contains("Sie ist zu kurz")) << reporter.errors()[0].toStdString();
    EXPECT_EQ(shown("StatusLandschaft"), kSample);
    EXPECT_EQ(pic1->shown().pixel(300, 300), landscapePicture().pixel(300, 300));
    // Switching height lines on and changing the landscape away and back do not report the damaged
    // file again; the error count stays at one.
    control<QAction>(form1, "AnsichtHoehenlinien")->trigger();
    ASSERT_TRUE(program->document().setLandscape("TwoGods").ok());
    ASSERT_TRUE(program->document().setLandscape("FourGods").ok());
    EXPECT_EQ(reporter.errors().size(), 1);
}

TEST_F(LandscapeViewTest, ObjectsInTheSeaAreWarnedOfAndMarked)
{
    chooseGameFolder();
    scrollTo(vscroll(), 600);
    // The citadel stands on the island. The hut at view (50, 50) is at picture row 650 in the sea,
    // so only the hut is warned of.
    placeAt("Zitadelle", 346, 491);
    placeAt("Hütte", 50, 50);
    const std::vector<MapProblem> problems = checkMap(program->document(), program->backdrop().ground());
    const auto wet = std::count_if(problems.begin(), problems.end(),
                                   [](const MapProblem& p) { return p.text.contains("steht im Wasser"); });
    EXPECT_EQ(wet, 1);
    const auto hut = std::find_if(problems.begin(), problems.end(),
                                  [](const MapProblem& p) { return p.text == "Hütte 1 steht im Wasser."; });
    ASSERT_NE(hut, problems.end());
    EXPECT_EQ(hut->severity, MapProblem::Severity::Warning);
    EXPECT_EQ(hut->object, "Hütte 1");
    EXPECT_EQ(pic1->markedWater(), QList<QPointF>{QPointF(50, 50)});
    // Without the landscape nothing is known of the sea.
    EXPECT_TRUE(std::none_of(problems.begin(), problems.end(), [](const MapProblem& p) { return p.object == "Zitadelle 1"; }));
    // checkMap without a ground says nothing about water.
    for (const MapProblem& problem : checkMap(program->document()))
        EXPECT_FALSE(problem.text.contains("Wasser"));
    // Undoing the hut's placement removes its water mark.
    ASSERT_TRUE(program->document().undo().ok());
    EXPECT_TRUE(pic1->markedWater().isEmpty());
}

TEST_F(LandscapeViewTest, AnotherLandscapeIsOneStepThatTheScriptFollows)
{
    chooseGameFolder();
    control<QAction>(form1, "MapLandschaft")->trigger();
    LandscapeWindow& window = program->landscapeWindow();
    ASSERT_TRUE(waitActive(&window));
    auto* combo = control<QComboBox>(&window, "cboLandschaft");
    EXPECT_EQ(combo->currentText(), "FourGods");
    // One step down from FourGods in the combo is ThreeGods.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->currentText(), "ThreeGods");
    click(control<QPushButton>(&window, "cmdOK"));
    EXPECT_FALSE(window.isVisible());
    // The script is composed anew on each call, so it follows undo and redo.
    const auto script = [&] {
        return composeScript(program->document().entries(), program->state()).bytes;
    };
    EXPECT_EQ(program->document().entries().read(kMapSection, kLandscapeKey), "ThreeGods");
    EXPECT_TRUE(script().contains("MPM_3P_1.lnd"));
    EXPECT_EQ(program->document().undoText(), "Landschaft ThreeGods");
    // The game folder holds only FourGods.
    EXPECT_EQ(shown("StatusLandschaft"), kSample);
    // Undo restores FourGods, its file name in the script and its ground, which the empty status
    // text shows.
    ASSERT_TRUE(program->document().undo().ok());
    EXPECT_EQ(program->document().entries().read(kMapSection, kLandscapeKey), "FourGods");
    EXPECT_TRUE(script().contains("MPM_4P_1.lnd"));
    EXPECT_EQ(shown("StatusLandschaft"), QString());
    ASSERT_TRUE(program->document().redo().ok());
    EXPECT_EQ(program->document().entries().read(kMapSection, kLandscapeKey), "ThreeGods");
}

class MapChoiceLandscapeTest : public ProgramFixture {};

TEST_F(MapChoiceLandscapeTest, TheFolderTypedThereShowsThePicturesOfItsLandscapes)
{
    const QString game = dir.file("Spiel");
    // The folder and file names are in upper case here, and the pictures are still found through
    // them.
    ASSERT_TRUE(QDir().mkpath(game + "/DATA/LANDSCAPE/MULTI_PLAYER"));
    // Only the FourGods and TwoGods files exist, so ThreeGods gets no picture.
    for (const char* name : {"MPM_4P_1.lnd", "MPM_2P_1.lnd"}) {
        QFile file(game + "/DATA/LANDSCAPE/MULTI_PLAYER/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(sampleIslandFile().bytes);
    }
    program->start();
    MapChoiceWindow& window = program->mapChoice();
    ASSERT_TRUE(waitActive(&window));
    for (const char* name : {"picFourGods", "picThreeGods", "picTwoGods"})
        EXPECT_FALSE(control<QLabel>(&window, name)->isVisible()) << name;
    auto* folder = control<QLineEdit>(&window, "txtSpielordner");
    typeInto(folder, game);
    // Leaving the line edit with Tab stores the folder and shows the pictures of the landscapes
    // found.
    QTest::keyClick(folder, Qt::Key_Tab);
    EXPECT_EQ(read("Spiel", "Ordner"), game);
    EXPECT_TRUE(control<QLabel>(&window, "picFourGods")->isVisible());
    EXPECT_FALSE(control<QLabel>(&window, "picThreeGods")->isVisible());
    EXPECT_TRUE(control<QLabel>(&window, "picTwoGods")->isVisible());
    // Thumbnails are scaled to the backdrop's fixed thumbnail width.
    EXPECT_EQ(control<QLabel>(&window, "picFourGods")->pixmap().width(), LandscapeBackdrop::kThumbnailWidth);

    // A later run finds the folder there.
    program = std::make_unique<Program>(*store, reporter);
    program->start();
    EXPECT_EQ(control<QLineEdit>(&program->mapChoice(), "txtSpielordner")->text(), game);
    click(control<QPushButton>(&program->mapChoice(), "cmdOK"));
    EXPECT_NE(program->backdrop().ground(), nullptr);
    EXPECT_TRUE(reporter.errors().isEmpty());
}

} // namespace
