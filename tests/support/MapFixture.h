#pragma once

#include "support/ProgramFixture.h"

class ActionDialog;
class MainWindow;
class MapView;
class QScrollBar;
class QTreeWidget;
class QTreeWidgetItem;

// Drives the main window as a user does: palette clicks, mouse moves recorded over the
// map view before each button, scroll bar steps.
class MapFixture : public ProgramFixture {
protected:
    void SetUp() override;

    MainWindow* form1 = nullptr;
    MapView* pic1 = nullptr;
    QTreeWidget* palette = nullptr;

    QTreeWidgetItem* node(const QString& key) const;
    void expand(const QString& key);
    void select(const QString& key);
    void moveMouse(int x, int y);
    void leftClick(int x, int y);
    void rightClick(int x, int y);
    // Expands the palette (the first time), selects `key` and clicks at (x, y).
    void placeAt(const QString& key, int x, int y);
    void scrollTo(QScrollBar* bar, int value);
    QScrollBar* hscroll() const;
    QScrollBar* vscroll() const;
    ActionDialog* dialog() const;
    bool dialogShown() const;
};
