#include "widgets/WholeTitle.h"

#include <QBoxLayout>
#include <QEvent>
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>
#include <QWidget>

namespace {

// The window icon and three buttons, with the title bar's margins: as wide as those of
// the common window managers.
constexpr int kTitleBarExtras = 110;

class TitleStrut : public QObject {
public:
    TitleStrut(QWidget* window, QSpacerItem* strut) : QObject(window), window_(window), strut_(strut)
    {
        fit();
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::WindowTitleChange)
            fit();
        return QObject::eventFilter(watched, event);
    }

private:
    void fit()
    {
        const int width = titleWidth(window_->windowTitle());
        // Titles of one window mostly differ in digits, which are alike wide.
        if (width == strut_->sizeHint().width())
            return;
        strut_->changeSize(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        window_->layout()->invalidate();
        // A hidden window takes its size now: its opener may place it by that size.
        window_->layout()->activate();
    }

    QWidget* window_;
    QSpacerItem* strut_;
};

} // namespace

int titleWidth(const QString& title)
{
    // Window managers draw titles in a bold face of about the size of the program's text.
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + kTitleBarExtras;
}

void keepTitleWhole(QWidget* window)
{
    auto* strut = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    QLayout* layout = window->layout();
    if (auto* grid = qobject_cast<QGridLayout*>(layout))
        grid->addItem(strut, grid->rowCount(), 0, 1, grid->columnCount());
    else
        layout->addItem(strut);
    new TitleStrut(window, strut);
}
