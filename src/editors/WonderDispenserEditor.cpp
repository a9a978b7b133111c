/*
 * Builds the wonder dispenser form, with a spell drop-down, a village-centre drop-down and a
 * recharge-time text box, and fills it from the map document. The overrides are hooks of
 * EditorWindow. showLists refills the centre list from the map's DorfZ counter, and restore puts
 * back the centre stored for this window's section. showCarried puts back the spell and recharge
 * time carried over from the last dispenser, and compose turns the three texts into a statement
 * batch or a refusal. Spell and recharge time travel in the document's carried values under the
 * two names carriedNames returns.
 */
#include "editors/WonderDispenserEditor.h"

#include "editors/BoxTips.h"

#include "document/MapDocument.h"
#include "model/SpellTable.h"
#include "statements/CentreChoice.h"
#include "statements/EditorMemory.h"
#include "widgets/Controls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

WonderDispenserEditor::WonderDispenserEditor(MapDocument& document, Reporter& reporter)
    : EditorWindow(document, reporter, QStringLiteral("AForm11"), tr("Eigenschaften Wunderspender"))
{
    auto* layout = new QVBoxLayout(this);
    spell_ = makeDropDown(this, QStringLiteral("mag1"), spellList(), QStringLiteral("keiner"));
    spell_->setToolTip(boxTip::dispenserSpell());
    layout->addWidget(makeLabel(this, QStringLiteral("Label1"), tr("Welcher Spruch?"), spell_));
    layout->addWidget(spell_);
    centre_ = makeDropDown(this, QStringLiteral("Combo1"));
    centre_->setToolTip(boxTip::centre());
    layout->addWidget(makeLabel(this, QStringLiteral("Label4"), tr("Welchem Dorfzentrum zugehörig?"), centre_));
    layout->addWidget(centre_);
    rechargeTime_ = makeTextBox(this, QStringLiteral("Text1"), QStringLiteral("600"));
    rechargeTime_->setToolTip(boxTip::rechargeTime());
    layout->addWidget(makeLabel(this, QStringLiteral("Label3"), tr("Zeit bis Wiederaufladen"), rechargeTime_));
    layout->addWidget(rechargeTime_);
    // The OK button is added last, so it sits under the three boxes.
    QPushButton* okButton = confirmButton(QStringLiteral("ok_button"), tr("&OK"), Afterwards::Hide);
    layout->addWidget(okButton);
    // A window made after a map was opened starts from what that map carries.
    showCarried();
}

void WonderDispenserEditor::showLists()
{
    // With no village centres counted, the list is left as it was rather than emptied.
    const qint16 centres = document_.state().counter(TypeKey::DorfZ);
    if (centres != 0) {
        centre_->clear();
        centre_->addItems(centreEntries(centres, CentreEntryStyle::OneBlank));
    }
}

// Reads the centre stored for this window's section from the document entries and shows it as the
// centre box's text, so a reopened dispenser shows its own centre.
void WonderDispenserEditor::restore()
{
    // Spell and recharge time are not per dispenser: they stay as last entered.
    centre_->setEditText(readDispenserCentre(document_.entries(), section()));
}

// confirmDispenser judges the three texts together against the remembered dispenser state, the
// section, the game position, the map's objects and its entries.
EditorWindow::Composed WonderDispenserEditor::compose()
{
    const DispenserTexts texts{spell_->currentText(), centre_->currentText(), rechargeTime_->text()};
    const DispenserConfirmation confirmation =
        confirmDispenser(texts, dispenserMemory(document_.carried()), section(), gameX(), gameZ(),
                         document_.state().objects(), document_.entries());
    // A refusal yields no batch and no carried values, only the reason.
    if (!confirmation.refusal.isEmpty())
        return {{}, {}, confirmation.refusal};
    // The carried values taken from the confirmation's memory get the spell and recharge texts as
    // typed, so the next dispenser starts from them.
    CarriedValues values = carried(confirmation.memory);
    values.insert(carriedText::kDispenserSpell, texts.spell);
    values.insert(carriedText::kDispenserRecharge, texts.rechargeTime);
    return {confirmation.batch, values, {}};
}

void WonderDispenserEditor::showCarried()
{
    spell_->setEditText(dispenserSpellText(document_.carried()));
    rechargeTime_->setText(dispenserRechargeTime(document_.carried()));
}

// These are the same two keys compose inserts and showCarried reads.
QStringList WonderDispenserEditor::carriedNames() const
{
    return {carriedText::kDispenserSpell, carriedText::kDispenserRecharge};
}
