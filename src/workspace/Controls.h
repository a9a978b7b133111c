#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Controls carry the names by which the program and its tests find them.

// An editable drop-down list. Typed text stays exactly as typed: no completion
// (it would change letter case) and no new list entries on Enter.
QComboBox* makeDropDown(QWidget* parent, const QString& name, const QStringList& entries = {},
                        const QString& text = {});
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption);
QLineEdit* makeTextBox(QWidget* parent, const QString& name, const QString& text = {});
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption);

// Replaces the entries of a list and keeps the text shown.
void replaceEntries(QComboBox* box, const QStringList& entries);
