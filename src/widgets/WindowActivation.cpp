#include "widgets/WindowActivation.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {
// The program window that was active last; message boxes and other applications leave it.
QPointer<QWidget> lastActive;
} // namespace

void WindowActivation::watch(QWidget* window, std::function<void()> onActivated)
{
    window->installEventFilter(new WindowActivation(window, std::move(onActivated)));
}

WindowActivation::WindowActivation(QWidget* window, std::function<void()> onActivated)
    : QObject(window), window_(window), onActivated_(std::move(onActivated))
{
}

bool WindowActivation::eventFilter(QObject* watched, QEvent* event)
{
    // A form placed inside another window is no window: it follows its window's activation.
    if (watched == window_ && window_->isWindow()) {
        if (event->type() == QEvent::Show) {
            shownSinceActivation_ = true;
        } else if (event->type() == QEvent::WindowActivate) {
            const bool fromElsewhere = shownSinceActivation_ || lastActive != window_;
            shownSinceActivation_ = false;
            lastActive = window_;
            if (fromElsewhere && onActivated_)
                onActivated_();
        }
    }
    return QObject::eventFilter(watched, event);
}
