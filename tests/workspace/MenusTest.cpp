/*
 * Checks the main window's menus against fixed expectations: the five menu-bar titles with their
 * entries in order, the object names of the menus and the shortcut lists of named actions. Further
 * tests open menus from the keyboard and confirm that F1 reports one non-error notice through the
 * fixture's reporter. They also check that Info shows one reused credits window whose OK button
 * hides it and hands activity back to form1, and that map options open while the map stays
 * visible. Last, both the Ende entry and closing form1 must end a running event loop with exit
 * code 0 while owned windows are open.
 */
#include "editors/MapOptionsWindow.h"
#include "support/MapFixture.h"
#include "workspace/CreditsWindow.h"
#include "workspace/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class MenusTest : public MapFixture {
protected:
    // Fetches form1's QAction with the given object name through the fixture's control helper, so
    // tests can read shortcuts or trigger an entry without opening its menu.
    QAction* entry(const char* name) { return control<QAction>(form1, name); }
};

TEST_F(MenusTest, MenuBarHoldsItsEntriesInOrder)
{
    const QList<QAction*> menus = form1->menuBar()->actions();
    // An ASSERT rather than an EXPECT, because the loop below indexes menus[0] to menus[4] and
    // would read past a shorter list.
    ASSERT_EQ(menus.size(), 5);
    // An empty string matches a separator, whose action has no text; a submenu such as "Zuletzt
    // geöffnet" shows up as the single action that opens it.
    const std::pair<const char*, QStringList> expected[] = {
        {"&Datei", {"Neu", "Öffnen…", "Skript importieren…", "Spielordner…", "Speichern", "Speichern unter…",
                    "Zuletzt geöffnet", "", "Ende"}},
        {"&Bearbeiten", {"Rückgängig", "Wiederholen", "", "Ausschneiden", "Kopieren", "Einfügen", "Duplizieren"}},
        {"&Ansicht", {"Vergrößern", "Verkleinern", "Originalgröße", "Ganze Karte", "", "Höhenlinien", "Raster",
                      "Ebenen…", "Objekte", "Eigenschaften", "Kartenprüfung", "Übersicht", "Skriptvorschau",
                      "Streuen", "", "Sprache"}},
        {"&Map", {"Mapoptionen", "Karte prüfen", "Landschaft…"}},
        {"&?", {"Hilfe", "Info"}}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(menus[i]->text(), QString(expected[i].first));
        QStringList entries;
        // menu() of a menu-bar action is the QMenu it opens; its actions() lists separators and
        // submenu actions too, in display order.
        for (QAction* action : menus[i]->menu()->actions())
            entries << action->text();
        EXPECT_EQ(entries, expected[i].second);
    }
    // findChild searches recursively, so a submenu nested inside Datei is found as well as the
    // top-level menus.
    for (const char* name : {"MenuDatei", "MenuBearbeiten", "MenuAnsicht", "MenuMap", "MenuHelp", "DateiZuletzt"})
        EXPECT_NE(form1->findChild<QMenu*>(name), nullptr) << name;
    const std::pair<const char*, QList<QKeySequence>> shortcuts[] = {
        {"HelpHilfe", {Qt::Key_F1}},
        {"DateiNeu", {Qt::CTRL | Qt::Key_N}},
        {"DateiOeffnen", {Qt::CTRL | Qt::Key_O}},
        {"DateiSpeichern", {Qt::CTRL | Qt::Key_S}},
        {"DateiSpeichernUnter", {Qt::CTRL | Qt::SHIFT | Qt::Key_S}},
        {"BearbeitenRueckgaengig", {Qt::CTRL | Qt::Key_Z}},
        {"BearbeitenWiederholen", {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z}},
        {"AnsichtVergroessern", {Qt::CTRL | Qt::Key_Plus}},
        {"AnsichtVerkleinern", {Qt::CTRL | Qt::Key_Minus}},
        {"AnsichtOriginalgroesse", {Qt::CTRL | Qt::Key_0}},
        {"BearbeitenAusschneiden", {Qt::CTRL | Qt::Key_X}},
        {"BearbeitenKopieren", {Qt::CTRL | Qt::Key_C}},
        {"BearbeitenEinfuegen", {Qt::CTRL | Qt::Key_V}},
        {"BearbeitenDuplizieren", {Qt::CTRL | Qt::Key_D}},
    };
    for (const auto& [name, keys] : shortcuts)
        EXPECT_EQ(entry(name)->shortcuts(), keys) << name;
}

TEST_F(MenusTest, MenusOpenWithTheKeyboard)
{
    // F10 opens the first menu, so it is paired with the same menu as Alt+D.
    const std::pair<QKeyCombination, const char*> keys[] = {
        {Qt::ALT | Qt::Key_D, "MenuDatei"}, {Qt::ALT | Qt::Key_B, "MenuBearbeiten"}, {Qt::ALT | Qt::Key_A, "MenuAnsicht"},
        {Qt::ALT | Qt::Key_M, "MenuMap"},   {Qt::ALT | Qt::Key_Question, "MenuHelp"}, {Qt::Key_F10, "MenuDatei"}};
    for (const auto& [key, name] : keys) {
        auto* menu = control<QMenu>(form1, name);
        QTest::keyClick(form1, key.key(), key.keyboardModifiers());
        EXPECT_TRUE(menu->isVisible()) << name;
        // The first Escape closes the popup, and the second leaves the menu bar's keyboard mode,
        // so the next key in the loop starts from a plain main window.
        QTest::keyClick(menu, Qt::Key_Escape);
        QTest::keyClick(form1->menuBar(), Qt::Key_Escape);
        EXPECT_FALSE(menu->isVisible()) << name;
    }
    // On to the next menu, where the first entry stands ready, one down and Enter: "Info".
    QTest::keyClick(form1, Qt::Key_M, Qt::AltModifier);
    // Right from Map, the last menu but one, moves to the "?" menu, whose first entry, Hilfe,
    // becomes the active action.
    QTest::keyClick(control<QMenu>(form1, "MenuMap"), Qt::Key_Right);
    auto* help = control<QMenu>(form1, "MenuHelp");
    ASSERT_TRUE(help->isVisible());
    EXPECT_EQ(help->activeAction(), entry("HelpHilfe"));
    QTest::keyClick(help, Qt::Key_Down);
    QTest::keyClick(help, Qt::Key_Return);
    EXPECT_TRUE(program->credits().isVisible());
}

TEST_F(MenusTest, F1ShowsTheHelpNotice)
{
    // F1 is Hilfe's shortcut, as the first test checks; the reporter records each box with its
    // title, text and error flag.
    QTest::keyClick(form1, Qt::Key_F1);
    ASSERT_EQ(reporter.boxes.size(), 1);
    EXPECT_EQ(reporter.boxes[0].title, "HILFE");
    EXPECT_EQ(reporter.boxes[0].text,
              "Bitte schau in die Readme Datei. Die Hilfedatei ist in dieser Version noch nicht enthalten");
    EXPECT_FALSE(reporter.boxes[0].isError);
}

TEST_F(MenusTest, InfoShowsOneCreditsWindowAndItsOkReturns)
{
    // Triggering twice must reuse the window: credits() still returns the same object after the
    // second trigger.
    entry("HelpInfo")->trigger();
    CreditsWindow* credits = &program->credits();
    ASSERT_TRUE(waitActive(credits));
    entry("HelpInfo")->trigger();
    EXPECT_EQ(&program->credits(), credits);
    // count() counts that one pointer among the top-level widgets, so 1 means no second credits
    // window was created.
    EXPECT_EQ(QApplication::topLevelWidgets().count(credits), 1);
    EXPECT_EQ(credits->windowTitle(), "Info");
    EXPECT_TRUE(form1->isVisible());

    // The program's name, version and licence, and nothing still to come.
    QStringList texts;
    // The label texts are joined with newlines so that each contains() check finds its phrase in
    // whichever label holds it.
    for (const QLabel* label : credits->findChildren<QLabel*>())
        texts << label->text();
    const QString all = texts.join('\n');
    EXPECT_TRUE(all.contains("Tolmarix, Version 0.9")) << all.toStdString();
    EXPECT_TRUE(all.contains("GPL-3.0-or-later")) << all.toStdString();
    EXPECT_FALSE(all.contains("Platzhalter")) << all.toStdString();
    EXPECT_FALSE(all.contains("folgt")) << all.toStdString();
    const QString licence = control<QPlainTextEdit>(credits, "Lizenztext")->toPlainText();
    // The comparison includes the heading's leading spaces and the line break, so the licence text
    // must be stored unchanged.
    EXPECT_TRUE(licence.startsWith("                    GNU GENERAL PUBLIC LICENSE\n                       Version 3"));
    EXPECT_TRUE(control<QPlainTextEdit>(credits, "Lizenztext")->isReadOnly());

    auto* ok = control<QPushButton>(credits, "Command1");
    EXPECT_EQ(ok->text(), "&OK");
    // After OK the credits window is hidden, and waitActive checks that form1 becomes the active
    // window again.
    click(ok);
    EXPECT_FALSE(credits->isVisible());
    EXPECT_TRUE(waitActive(form1));
}

TEST_F(MenusTest, MapOptionsOpenWithoutHidingTheMap)
{
    entry("MapOption")->trigger();
    MapOptionsWindow* options = &program->mapOptions();
    EXPECT_TRUE(waitActive(options));
    // The options window must carry the object name AForm5.
    EXPECT_EQ(options->objectName(), "AForm5");
    EXPECT_TRUE(form1->isVisible());
}

TEST_F(MenusTest, EndAndClosingTheMainWindowEndTheRunWithWindowsOpen)
{
    // Both ways are run in turn against the same fixture, each after opening Info and map options
    // so that owned windows are showing.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Ende", [this] { entry("DateiEnde")->trigger(); }},
        {"closing", [this] { form1->close(); }},
    };
    for (const auto& [way, end] : ways) {
        entry("HelpInfo")->trigger();
        entry("MapOption")->trigger();
        // singleShot with 0 queues the ending until exec() below has started the loop; called
        // directly, it would act before any loop was running to end.
        QTimer::singleShot(0, form1, end);
        EXPECT_EQ(QApplication::exec(), 0) << way;
    }
}

} // namespace
