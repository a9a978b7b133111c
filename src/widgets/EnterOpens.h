#pragma once

#include <QModelIndex>
#include <functional>

class QAbstractItemView;

// Enter in a list of a pane opens its current row with `open`, and so never reaches the
// main window's default button ("Erstellen"), which takes Enter everywhere else.
void openWithEnter(QAbstractItemView* list, std::function<void(const QModelIndex&)> open);
