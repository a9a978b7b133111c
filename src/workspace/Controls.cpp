/*
 * Creates named controls owned by the given parent; the drop-down is editable, has no completer
 * and inserts nothing on Enter.
 */
#include "workspace/Controls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QComboBox* makeDropDown(QWidget* parent, const QString& name, const QStringList& entries, const QString& text)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setCompleter(nullptr);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(entries);
    // The edit text is set after the entries, because adding items to an empty box makes the first
    // entry current and shows its text.
    box->setEditText(text);
    return box;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

QLineEdit* makeTextBox(QWidget* parent, const QString& name, const QString& text)
{
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(name);
    return box;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

void replaceEntries(QComboBox* box, const QStringList& entries)
{
    // The shown text is saved before clear() and restored after addItems(), which would otherwise
    // leave the first entry shown.
    const QString text = box->currentText();
    box->clear();
    box->addItems(entries);
    box->setEditText(text);
}
