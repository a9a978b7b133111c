/*
 * Drives the main window the way a user would, for interface tests. SetUp shows the window, waits
 * until it is active and finds the map view "Pic1" and the palette "TreeView1" by object name; the
 * other helpers use these pointers. select expands the parent node with the Right key and clicks
 * the item's centre. Each click on the map view is preceded by mouse moves to the same point.
 * Scroll bars are looked up by name on each call, and the dialog is reached through the program.
 */
#include "support/MapFixture.h"

#include "actions/ActionDialog.h"
#include "workspace/MainWindow.h"
#include "workspace/MapView.h"
#include "workspace/Palette.h"

#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

void MapFixture::SetUp()
{
    program->showMainWindow();
    form1 = &program->mainWindow();
    ASSERT_TRUE(waitActive(form1));
    pic1 = form1->findChild<MapView*>("Pic1");
    palette = form1->findChild<QTreeWidget*>("TreeView1");
    ASSERT_NE(pic1, nullptr);
    ASSERT_NE(palette, nullptr);
}

QTreeWidgetItem* MapFixture::node(const QString& key) const
{
    // The cast relies on the palette widget being a Palette.
    QTreeWidgetItem* item = static_cast<Palette*>(palette)->node(key);
    if (!item)
        ADD_FAILURE() << "no palette node " << key.toStdString();
    return item;
}

void MapFixture::expand(const QString& key)
{
    QTreeWidgetItem* item = node(key);
    // An item that is already open is left alone and the key is not sent again.
    if (item->isExpanded())
        return;
    palette->setCurrentItem(item);
    // Right arrow on the current item opens it.
    QTest::keyClick(palette, Qt::Key_Right);
    ASSERT_TRUE(item->isExpanded());
}

void MapFixture::select(const QString& key)
{
    QTreeWidgetItem* item = node(key);
    if (QTreeWidgetItem* parent = item->parent())
        expand(parent->data(0, Palette::kKeyRole).toString());
    // The item must lie in the viewport, or the click at the centre of its rectangle would miss
    // it.
    palette->scrollToItem(item);
    QTest::mouseClick(palette->viewport(), Qt::LeftButton, {}, palette->visualItemRect(item).center());
    ASSERT_TRUE(item->isSelected());
}

void MapFixture::moveMouse(int x, int y)
{
    // A move to where the pointer already is would report nothing.
    mouseEvent(pic1, QEvent::MouseMove, Qt::NoButton, QPoint(x + 1, y));
    mouseEvent(pic1, QEvent::MouseMove, Qt::NoButton, QPoint(x, y));
}

void MapFixture::leftClick(int x, int y)
{
    moveMouse(x, y);
    // Press and release land where the last move ended, so the view's recorded position matches
    // the click.
    mouseEvent(pic1, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(x, y));
    mouseEvent(pic1, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(x, y));
}

void MapFixture::rightClick(int x, int y)
{
    moveMouse(x, y);
    mouseEvent(pic1, QEvent::MouseButtonPress, Qt::RightButton, QPoint(x, y));
    mouseEvent(pic1, QEvent::MouseButtonRelease, Qt::RightButton, QPoint(x, y));
}

void MapFixture::placeAt(const QString& key, int x, int y)
{
    select(key);
    leftClick(x, y);
}

void MapFixture::scrollTo(QScrollBar* bar, int value)
{
    // The value is set directly; QScrollBar emits valueChanged only when the value actually
    // changes.
    bar->setValue(value);
}

QScrollBar* MapFixture::hscroll() const
{
    return form1->findChild<QScrollBar*>("HScroll1");
}

QScrollBar* MapFixture::vscroll() const
{
    return form1->findChild<QScrollBar*>("VScroll1");
}

ActionDialog* MapFixture::dialog() const
{
    return &program->dialog();
}

bool MapFixture::dialogShown() const
{
    return program->dialog().isVisible();
}
