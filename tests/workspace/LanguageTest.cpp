/*
 * Tests the Ansicht → Sprache menu. German is used unless English is stored; a choice is written
 * to the store and announced for the next start, while the running session keeps its language.
 * restart destroys the program, reopens the store, and calls speak with the stored language and
 * the application. It keeps the returned translator in english_ for the rest of the test, then
 * builds and shows a new main window and waits for it to be active.
 */
#include "app/ViewSettings.h"
#include "export/MapCheck.h"
#include "language/ProgramLanguage.h"
#include "support/MapFixture.h"
#include "workspace/MainWindow.h"
#include "workspace/Palette.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTranslator>
#include <QTreeWidgetItem>

namespace {

// "Ansicht → Sprache": German unless the user chose English, kept in the store and applied
// at the next start.
class LanguageTest : public MapFixture {
protected:
    QAction* entry(QWidget* window, const char* name) { return control<QAction>(window, name); }

    QStringList menuTitles(MainWindow* window)
    {
        QStringList titles;
        for (const QAction* menu : window->menuBar()->actions())
            titles << menu->text();
        return titles;
    }

    // The next run over the same store: it speaks the language the store keeps.
    MainWindow* restart()
    {
        // The program is built over the old store, so it is destroyed before that store is
        // replaced.
        program.reset();
        store = reopenStore();
        // speak returns null for German, as the check after the second restart shows.
        english_ = speak(chosenLanguage(*store), *qApp);
        program = std::make_unique<Program>(*store, reporter);
        program->showMainWindow();
        MainWindow* window = &program->mainWindow();
        EXPECT_TRUE(waitActive(window));
        return window;
    }

    std::unique_ptr<QTranslator> english_;
};

TEST_F(LanguageTest, GermanUnlessEnglishWasChosen)
{
    auto* languages = control<QMenu>(form1, "AnsichtSprache");
    EXPECT_EQ(languages->title(), "Sprache");
    // The language menu is the last entry of the Ansicht menu.
    EXPECT_EQ(control<QMenu>(form1, "MenuAnsicht")->actions().constLast(), languages->menuAction());
    QStringList names;
    for (const QAction* choice : languages->actions())
        names << choice->text();
    EXPECT_EQ(names, QStringList({"Deutsch", "English"}));
    EXPECT_TRUE(entry(form1, "SpracheDeutsch")->isChecked());
    EXPECT_FALSE(entry(form1, "SpracheEnglish")->isChecked());
    // Nothing is stored before a choice, and chosenLanguage then gives German.
    EXPECT_EQ(read("Ansicht", "Sprache"), "");
    EXPECT_EQ(chosenLanguage(*store), Language::German);
}

TEST_F(LanguageTest, AChoiceIsKeptAndSaysItAppliesAtTheNextStart)
{
    entry(form1, "SpracheEnglish")->trigger();
    EXPECT_EQ(read("Ansicht", "Sprache"), "English");
    EXPECT_EQ(reporter.informations, QStringList({"Tolmarix will speak English from the next time you start it."}));
    EXPECT_TRUE(entry(form1, "SpracheEnglish")->isChecked());
    EXPECT_FALSE(entry(form1, "SpracheDeutsch")->isChecked());
    // This run goes on in German.
    EXPECT_EQ(menuTitles(form1), QStringList({"&Datei", "&Bearbeiten", "&Ansicht", "&Map", "&?"}));

    // The language already chosen is no news.
    entry(form1, "SpracheEnglish")->trigger();
    EXPECT_EQ(reporter.informations.size(), 1);

    entry(form1, "SpracheDeutsch")->trigger();
    EXPECT_EQ(reporter.informations.last(), "Tolmarix spricht ab dem nächsten Start Deutsch.");
    // The choice is read through a reopened store, so it has been written there.
    EXPECT_EQ(reopenStore()->read(u"Ansicht", u"Sprache"), "Deutsch");
    EXPECT_EQ(chosenLanguage(*store), Language::German);
    EXPECT_EQ(reporter.errors(), QStringList());
}

TEST_F(LanguageTest, AfterARestartWithEnglishTheProgramSpeaksEnglish)
{
    entry(form1, "SpracheEnglish")->trigger();
    MainWindow* window = restart();
    ASSERT_NE(english_, nullptr);

    EXPECT_EQ(read("Ansicht", "Sprache"), "English");
    EXPECT_TRUE(entry(window, "SpracheEnglish")->isChecked());
    EXPECT_EQ(menuTitles(window), QStringList({"&File", "&Edit", "&View", "&Map", "&?"}));
    EXPECT_EQ(entry(window, "DateiSpeichernUnter")->text(), "Save As…");
    EXPECT_EQ(entry(window, "AnsichtRaster")->text(), "Grid");
    EXPECT_EQ(control<QMenu>(window, "AnsichtSprache")->title(), "Language");
    EXPECT_EQ(entry(window, "SpracheDeutsch")->text(), "Deutsch");
    EXPECT_EQ(control<QPushButton>(window, "Command1")->text(), "Create");
    // The palette names the kinds in English; its keys, which the store and the script
    // know, stay as they are.
    QTreeWidgetItem* citadel = window->findChild<Palette*>("TreeView1")->node("Zitadelle");
    ASSERT_NE(citadel, nullptr);
    EXPECT_EQ(citadel->text(0), "Citadel");

    // The check's counts, each word in the number its count asks for.
    const auto counts = [](int errors, int warnings) {
        // The problems have empty texts, because problemCountText is expected to count them only
        // by severity.
        std::vector<MapProblem> problems(std::size_t(errors), {MapProblem::Severity::Error, "", "", 0, 0});
        problems.insert(problems.end(), std::size_t(warnings), {MapProblem::Severity::Warning, "", "", 0, 0});
        return problemCountText(problems);
    };
    EXPECT_EQ(counts(1, 1), "1 error, 1 warning");
    // A count of zero takes the plural, as five does; only one takes the singular.
    EXPECT_EQ(counts(0, 1), "0 errors, 1 warning");
    EXPECT_EQ(counts(2, 0), "2 errors, 0 warnings");
    EXPECT_EQ(counts(1, 5), "1 error, 5 warnings");

    // Back to German, from the run after that on.
    entry(window, "SpracheDeutsch")->trigger();
    // The English translator is released before the restart, so the null checked next comes from
    // speak.
    english_.reset();
    window = restart();
    EXPECT_EQ(english_, nullptr);
    EXPECT_EQ(menuTitles(window), QStringList({"&Datei", "&Bearbeiten", "&Ansicht", "&Map", "&?"}));
    EXPECT_TRUE(entry(window, "SpracheDeutsch")->isChecked());
}

} // namespace
