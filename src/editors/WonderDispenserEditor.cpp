#include "editors/WonderDispenserEditor.h"

#include "editors/CentreChoice.h"
#include "model/SpellTable.h"
#include "workspace/Controls.h"
#include "workspace/Program.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

WonderDispenserEditor::WonderDispenserEditor(Program& program)
    : EditorWindow(program, QStringLiteral("AForm11"), QStringLiteral("Eigenschaften Wunderspender"))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Welcher Spruch?")));
    spell_ = makeDropDown(this, QStringLiteral("mag1"), spellList(), QStringLiteral("keiner"));
    layout->addWidget(spell_);
    layout->addWidget(makeLabel(this, QStringLiteral("Label4"), QStringLiteral("Welchem Dorfzentrum zugehörig?")));
    centre_ = makeDropDown(this, QStringLiteral("Combo1"));
    layout->addWidget(centre_);
    layout->addWidget(makeLabel(this, QStringLiteral("Label3"), QStringLiteral("Zeit bis Wiederaufladen")));
    rechargeTime_ = makeTextBox(this, QStringLiteral("Text1"), QStringLiteral("600"));
    layout->addWidget(rechargeTime_);
    QPushButton* okButton = makeButton(this, QStringLiteral("ok_button"), QStringLiteral("&OK"));
    layout->addWidget(okButton);
    connect(okButton, &QPushButton::clicked, this, &WonderDispenserEditor::ok);
}

void WonderDispenserEditor::restore()
{
    // Spell and recharge time are not per dispenser: they stay as last entered.
    const qint16 centres = program_.state().counter(TypeKey::DorfZ);
    if (centres != 0) {
        centre_->clear();
        centre_->addItems(centreEntries(centres, CentreEntryStyle::OneBlank));
    }
    centre_->setEditText(readDispenserCentre(program_.store(), section()));
}

void WonderDispenserEditor::ok()
{
    const DispenserTexts texts{spell_->currentText(), centre_->currentText(), rechargeTime_->text()};
    const DispenserConfirmation confirmation = confirmDispenser(
        texts, memory_, section(), gameX(), gameZ(), program_.state().objects, program_.store());
    if (!confirmation.refusal.isEmpty()) {
        refuse(confirmation.refusal);
        return;
    }
    // The remembered codes follow only a confirmation that was stored.
    if (confirm(confirmation.batch, Afterwards::Hide))
        memory_ = confirmation.memory;
}
