/*
 * Builds named Qt controls and reads back the caption a user sees for a field. Labels are tied to
 * their field as its buddy, and boxCaption() follows that link, falling back to the accessible
 * name and then the object name. boxTextsRefusal() checks every line edit of a window and reports
 * the first refused text, named by that caption.
 */
#include "widgets/Controls.h"

#include "script/TextRules.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// The texts of this file in the language of the run.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Controls)
};
} // namespace

QComboBox* makeDropDown(QWidget* parent, const QString& name, const QStringList& entries, const QString& text)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    // Without a completer and with NoInsert, typing neither completes an entry nor adds the text
    // to the list on Enter.
    box->setCompleter(nullptr);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(entries);
    // Set after the items, so the box shows `text` rather than the first entry.
    box->setEditText(text);
    return box;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption, QWidget* buddy)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setBuddy(buddy);
    return label;
}

QString boxCaption(const QWidget* box)
{
    // The first label in the window whose buddy is this box wins; "&Ort:" gives "Ort".
    for (const QLabel* label : box->window()->findChildren<QLabel*>()) {
        if (label->buddy() == box) {
            QString caption = label->text().remove(QLatin1Char('&'));
            // Trailing marks are stripped one by one, so "Name?:" becomes "Name".
            while (caption.endsWith(QLatin1Char(':')) || caption.endsWith(QLatin1Char('?')))
                caption.chop(1);
            return caption;
        }
    }
    return box->accessibleName().isEmpty() ? box->objectName() : box->accessibleName();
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

QString boxTextsRefusal(const QWidget* window)
{
    for (const QLineEdit* box : window->findChildren<QLineEdit*>()) {
        // A drop-down list's text is named after the list.
        const QWidget* named = qobject_cast<const QComboBox*>(box->parentWidget()) ? box->parentWidget() : box;
        // The first refusal ends the search, so only one field is named.
        if (const QString why = boxTextRefusal(box->text(), box->maxLength()); !why.isEmpty())
            return Texts::tr("Der Text im Feld „%1“ %2. Es wurde nichts gespeichert.").arg(boxCaption(named), why);
    }
    return {};
}

void replaceEntries(QComboBox* box, const QStringList& entries)
{
    // clear() empties the edit text, so the typed text is kept here and put back after the new
    // entries.
    const QString text = box->currentText();
    box->clear();
    box->addItems(entries);
    box->setEditText(text);
}
