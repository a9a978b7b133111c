/*
 * Tests that WindowActivation::watch calls its callback only when the user switches from one
 * watched window to another. Returning to a window from a dialog is not counted, while activating
 * a hidden window again after another one is counted.
 */
#include "support/ProgramFixture.h"
#include "widgets/WindowActivation.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void activate(QWidget* window)
{
    // The window is shown, raised and activated, and the helper waits until it really is active.
    window->show();
    window->raise();
    window->activateWindow();
    ASSERT_TRUE(waitActive(window));
}

TEST(WindowActivation, CountsSwitchesBetweenProgramWindowsOnly)
{
    QWidget first;
    QWidget second;
    int firstActivations = 0;
    int secondActivations = 0;
    WindowActivation::watch(&first, [&] { ++firstActivations; });
    WindowActivation::watch(&second, [&] { ++secondActivations; });

    activate(&first);
    EXPECT_EQ(firstActivations, 1);
    activate(&second);
    EXPECT_EQ(secondActivations, 1);
    activate(&first);
    EXPECT_EQ(firstActivations, 2);

    // A message box over the window, or another application, is no switch.
    QDialog box;
    activate(&box);
    activate(&first);
    // Coming back from the box leaves the count at two.
    EXPECT_EQ(firstActivations, 2);

    first.hide();
    activate(&second);
    activate(&first);
    EXPECT_EQ(firstActivations, 3);
    EXPECT_EQ(secondActivations, 2);
}

} // namespace
