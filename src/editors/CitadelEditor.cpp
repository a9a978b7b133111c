/*
 * Edits which creature the computer player of a citadel gets at the start. restore loads the
 * stored creature and the question that names the player. markProblems and compose both run
 * confirmCitadel on the typed text with the object's game position and the citadel memory the
 * document carries; the first only marks the box, the second hands on the batch, the updated
 * memory and any refusal.
 */
#include "editors/CitadelEditor.h"

#include "editors/BoxTips.h"
#include "editors/FormBoxes.h"

#include "document/MapDocument.h"
#include "statements/EditorMemory.h"
#include "widgets/Controls.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CitadelEditor::CitadelEditor(MapDocument& document, Reporter& reporter)
    : EditorWindow(document, reporter, QStringLiteral("AForm1"), tr("Eigenschaften"))
{
    question_ = makeLabel(this, QStringLiteral("Label1"), tr("Welche Kreatur für Spieler"));
    creature_ = makeDropDown(this, QStringLiteral("Kreatur"), creatureList(), QStringLiteral("Affe"));
    // The question names the player; messages about the box call it what it is.
    creature_->setAccessibleName(QStringLiteral("Kreatur"));
    creature_->setToolTip(boxTip::creature());
    QPushButton* okButton = confirmButton(QStringLiteral("ok_button"), tr("&OK"), Afterwards::HideAndShowMainWindow);
    okButton->setDefault(true);
    connect(creature_, &QComboBox::editTextChanged, this, &CitadelEditor::markProblems);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question_);
    layout->addWidget(creature_);
    layout->addWidget(okButton);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CitadelEditor::markProblems()
{
    // For object index 0 confirmCitadel is not run, so the box keeps whatever marking it had.
    if (objectIndex() == 0)
        return;
    const QString typed = creature_->currentText();
    const CitadelConfirmation confirmation =
        confirmCitadel(section(), typed, gameX(), gameZ(), citadelMemory(document_.carried()));
    // creatureProblem judges both the typed name and the "Zeile" value the confirmation built from
    // it.
    markBox(creature_, creatureProblem(typed, confirmation.batch.value(u"Zeile")));
}

void CitadelEditor::restore()
{
    creature_->setEditText(document_.entries().read(section(), u"creature"));
    question_->setText(creatureQuestion(section()));
}

EditorWindow::Composed CitadelEditor::compose()
{
    const CitadelConfirmation confirmation =
        confirmCitadel(section(), creature_->currentText(), gameX(), gameZ(), citadelMemory(document_.carried()));
    return {confirmation.batch, carried(confirmation.memory), confirmation.refusal};
}
