/*
 * Tests the window that asks for the landscape when the program starts. Each test starts the
 * program through the fixture's `start()` and then checks the map choice window. OK, Enter,
 * Cancel, Escape and closing the window are driven through the real widgets. The stored
 * `mapoption`/`scape` entry is then checked. So is whether the main window appeared. In the cancel
 * cases the test also checks that `QApplication::exec()` returned, meaning the run ended.
 */
#include "support/ProgramFixture.h"
#include "workspace/MainWindow.h"
#include "workspace/MapChoiceWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class MapChoiceWindowTest : public ProgramFixture {
protected:
    // Starts the program and returns the map choice window only after it has become active, so
    // that later key clicks reach it.
    QWidget* start()
    {
        program->start();
        QWidget* window = &program->mapChoice();
        EXPECT_TRUE(waitActive(window));
        return window;
    }
};

TEST_F(MapChoiceWindowTest, ShowsTheThreeLandscapesWithFourGodsChosen)
{
    QWidget* window = start();
    EXPECT_EQ(window->windowTitle(), "Kartenwahl");
    auto* combo = control<QComboBox>(window, "Combo1");
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(0), "ThreeGods");
    EXPECT_EQ(combo->itemText(1), "TwoGods");
    EXPECT_EQ(combo->itemText(2), "FourGods");
    EXPECT_EQ(combo->currentText(), "FourGods");
    EXPECT_EQ(control<QPushButton>(window, "cmdOK")->text(), "OK");
    EXPECT_EQ(control<QPushButton>(window, "cmdCancel")->text(), "Abbrechen");
    // The main window stays hidden until a landscape is confirmed.
    EXPECT_FALSE(program->mainWindow().isVisible());
}

TEST_F(MapChoiceWindowTest, OkStoresTheTextAsShownAndOpensTheMainWindow)
{
    // A null `typed` means nothing is typed, so the preset "FourGods" is stored. The other cases
    // show that the text goes into the store exactly as typed: not matched to a list item, not
    // recased, not trimmed, and even when empty.
    const std::pair<const char*, const char*> cases[] = {{nullptr, "FourGods"},
                                                          {"fourgods", "fourgods"},
                                                          {"Three Gods ", "Three Gods "},
                                                          {"", ""}};
    for (const auto& [typed, stored] : cases) {
        // An earlier value is written first, so every case proves that OK overwrites it.
        ASSERT_TRUE(store->write("mapoption", "scape", "earlier").ok());
        // Each case gets a new program, and with it a new map choice window.
        program = std::make_unique<Program>(*store, reporter);
        QWidget* window = start();
        if (typed)
            typeInto(control<QComboBox>(window, "Combo1"), typed);
        click(control<QPushButton>(window, "cmdOK"));
        EXPECT_EQ(read("mapoption", "scape"), QString(stored)) << stored;
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(program->mainWindow().isVisible());
    }
}

TEST_F(MapChoiceWindowTest, EnterConfirmsLikeOk)
{
    QWidget* window = start();
    auto* combo = control<QComboBox>(window, "Combo1");
    typeInto(combo, "TwoGods");
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_EQ(read("mapoption", "scape"), "TwoGods");
    EXPECT_TRUE(program->mainWindow().isVisible());
}

TEST_F(MapChoiceWindowTest, CancelEndsTheRunAndStoresNothing)
{
    const std::pair<const char*, std::function<void(QWidget*)>> ways[] = {
        {"Abbrechen", [](QWidget* w) { click(w->findChild<QPushButton*>("cmdCancel")); }},
        {"Escape", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }},
        {"closing", [](QWidget* w) { w->close(); }},
    };
    for (const auto& [way, cancel] : ways) {
        ASSERT_TRUE(store->write("mapoption", "scape", "TwoGods").ok());
        program = std::make_unique<Program>(*store, reporter);
        QWidget* window = start();
        // The typed landscape must not reach the store on any way out.
        typeInto(control<QComboBox>(window, "Combo1"), "ThreeGods");
        // `exec()` blocks, so the cancel is queued to run once the loop is running; `exec()`
        // returns 0 only if the cancel ended the run.
        QTimer::singleShot(0, window, [&cancel = cancel, window] { cancel(window); });
        EXPECT_EQ(QApplication::exec(), 0) << way;
        EXPECT_EQ(read("mapoption", "scape"), "TwoGods") << way;
        // Reading through a reopened store shows that nothing was written to disk either.
        EXPECT_EQ(reopenStore()->read(u"mapoption", u"scape"), "TwoGods") << way;
        EXPECT_FALSE(program->mainWindow().isVisible()) << way;
    }
}

} // namespace
