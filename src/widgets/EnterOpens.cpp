/*
 * Installs an event filter on a list view so that Return or Enter opens the view's current row
 * through the callback and goes no further. The filter is parented to the list, so it lives
 * exactly as long as the list.
 */
#include "widgets/EnterOpens.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace {

class EnterFilter : public QObject {
public:
    EnterFilter(QAbstractItemView* list, std::function<void(const QModelIndex&)> open)
        : QObject(list), list_(list), open_(std::move(open))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        // Claimed before the window's shortcut sees it; opened when it arrives as a key.
        event->accept();
        if (event->type() == QEvent::KeyPress && list_->currentIndex().isValid())
            open_(list_->currentIndex());
        // Only the key press is consumed. The accepted shortcut override is let through, which
        // keeps it from any shortcut while still letting the key arrive as a key press.
        return event->type() == QEvent::KeyPress;
    }

private:
    QAbstractItemView* list_;
    std::function<void(const QModelIndex&)> open_;
};

} // namespace

void openWithEnter(QAbstractItemView* list, std::function<void(const QModelIndex&)> open)
{
    list->installEventFilter(new EnterFilter(list, std::move(open)));
}
