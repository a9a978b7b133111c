#include "editors/CitadelEditor.h"

#include "store/SettingsStore.h"
#include "workspace/Controls.h"
#include "workspace/Program.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CitadelEditor::CitadelEditor(Program& program)
    : EditorWindow(program, QStringLiteral("AForm1"), QStringLiteral("Eigenschaften"))
{
    question_ = makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Welche Kreatur für Spieler"));
    creature_ = makeDropDown(this, QStringLiteral("Kreatur"), creatureList(), QStringLiteral("Affe"));
    QPushButton* okButton = makeButton(this, QStringLiteral("ok_button"), QStringLiteral("&OK"));
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &CitadelEditor::ok);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question_);
    layout->addWidget(creature_);
    layout->addWidget(okButton);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CitadelEditor::restore()
{
    creature_->setEditText(program_.store().read(section(), u"creature"));
    question_->setText(creatureQuestion(section()));
}

void CitadelEditor::ok()
{
    const CitadelConfirmation confirmation =
        confirmCitadel(section(), creature_->currentText(), gameX(), gameZ(), memory_);
    if (confirm(confirmation.batch, Afterwards::HideAndShowMainWindow))
        memory_ = confirmation.memory;
}
