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
// A label names the box it stands beside, its buddy: messages about the box use its caption.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption, QWidget* buddy = nullptr);
// The caption of the label that names `box`, without a colon or question mark at its end;
// the box's name when no label names it.
QString boxCaption(const QWidget* box);
QLineEdit* makeTextBox(QWidget* parent, const QString& name, const QString& text = {});
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption);

// Why the texts of a window's boxes cannot be stored, naming the first box that holds such
// a text; empty when they can.
QString boxTextsRefusal(const QWidget* window);

// Replaces the entries of a list and keeps the text shown.
void replaceEntries(QComboBox* box, const QStringList& entries);
