/*
 * Checks that Return and Enter act on whatever list holds the keyboard focus, and reach the
 * window's default button only from elsewhere. The fixture places two objects and waits for the
 * main window before each test. One test presses both keys in the object table and expects the
 * second object to open with no create request. It then presses Return on the map and expects
 * exactly one. The other test feeds one problem into the check pane and expects that problem's
 * object index to be emitted.
 */
#include "actions/ActionDialog.h"
#include "support/MapFixture.h"
#include "workspace/MainWindow.h"
#include "workspace/MapCheckPane.h"
#include "workspace/MapView.h"

#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

namespace {

// Enter does what it does where the keyboard is; only elsewhere it runs "Erstellen".
class EnterKeyTest : public MapFixture {
protected:
    void SetUp() override
    {
        MapFixture::SetUp();
        place(TypeKey::Zitadelle, 10, 10);
        place(TypeKey::Huette, 300, 300);
        ASSERT_TRUE(waitActive(form1));
    }
};

TEST_F(EnterKeyTest, InTheObjectListItOpensTheChosenObject)
{
    QSignalSpy create(form1, &MainWindow::createRequested);
    auto* list = control<QTableView>(form1, "Objektliste");
    list->setFocus();
    // Row 1 of the table is the second object placed, so current index 2 is expected after each
    // key.
    list->setCurrentIndex(list->model()->index(1, 0));
    // The dialog is hidden first, so that dialogShown afterwards can only come from the key press.
    dialog()->hide();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(list, key);
        EXPECT_EQ(program->state().currentIndex, 2);
        EXPECT_TRUE(dialogShown());
        dialog()->hide();
        list->setFocus();
    }
    EXPECT_EQ(create.count(), 0);

    // On the map Enter is still "Erstellen", the window's default button.
    pic1->setFocus();
    QTest::keyClick(pic1, Qt::Key_Return);
    EXPECT_EQ(create.count(), 1);
}

TEST_F(EnterKeyTest, InTheCheckListItOpensTheObjectOfTheProblem)
{
    QSignalSpy create(form1, &MainWindow::createRequested);
    auto* pane = control<MapCheckPane>(form1, "Kartenpruefung");
    pane->show();
    QSignalSpy chosen(pane, &MapCheckPane::objectChosen);
    pane->showProblems({{MapProblem::Severity::Warning, "Nie bestätigt.", "Hütte 1", 2, 0}});
    auto* list = control<QTreeView>(pane, "Probleme");
    list->setFocus();
    list->setCurrentIndex(list->model()->index(0, 0));
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.first().first().toInt(), 2);
    EXPECT_EQ(create.count(), 0);
}

} // namespace
