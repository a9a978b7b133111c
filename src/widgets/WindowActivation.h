#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Runs a handler each time a window becomes the active window of the program, coming
// from another window of the program or being shown. Returning from another
// application or from a message box is no activation: the user's unconfirmed texts
// stay. Every window of the program is watched, so switching between them is seen.
class WindowActivation : public QObject {
public:
    static void watch(QWidget* window, std::function<void()> onActivated = {});

private:
    WindowActivation(QWidget* window, std::function<void()> onActivated);
    bool eventFilter(QObject* watched, QEvent* event) override;

    QWidget* window_;
    std::function<void()> onActivated_;
    bool shownSinceActivation_ = true;
};
