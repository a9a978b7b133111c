/*
 * Builds the storage pit and workshop editors from StockTraits. Each has a wood amount, a second
 * amount whose meaning the kind decides, and the village centre the building belongs to. Every
 * edit reruns markProblems, which frames boxes by the arguments of the CREATE_ABODE statement they
 * feed. showLists offers centre entries, restore fills the boxes from the map's stored entries,
 * and compose passes the shown texts to confirmStock together with those stored entries.
 */
#include "editors/StockEditor.h"

#include "editors/BoxTips.h"
#include "statements/EditorTexts.h"

#include "document/MapDocument.h"
#include "statements/CentreChoice.h"
#include "widgets/Controls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

StockEditor::StockEditor(MapDocument& document, Reporter& reporter, StockKind kind)
    : EditorWindow(document, reporter, stockTraits(kind).windowName, editorText(stockTraits(kind).caption)), kind_(kind)
{
    const StockTraits& traits = stockTraits(kind);
    wood_ = makeTextBox(this, QStringLiteral("holz_lager"), QStringLiteral("0"));
    second_ = makeTextBox(this, QStringLiteral("gerueste_lager"), QStringLiteral("0"));
    centre_ = makeDropDown(this, QStringLiteral("Combo1"));
    wood_->setToolTip(boxTip::wood());
    // The second box holds food for a storage pit and scaffolds for any other kind.
    second_->setToolTip(kind == StockKind::StoragePit ? boxTip::food() : boxTip::scaffolds());
    centre_->setToolTip(boxTip::centre());
    QPushButton* okButton = confirmButton(QStringLiteral("ok_button"), tr("&OK"), Afterwards::HideAndShowMainWindow);
    okButton->setDefault(true);
    connect(centre_, &QComboBox::editTextChanged, this, &StockEditor::markProblems);
    for (QLineEdit* amount : {wood_, second_})
        connect(amount, &QLineEdit::textChanged, this, &StockEditor::markProblems);

    auto* layout = new QGridLayout(this);
    layout->addWidget(makeLabel(this, QStringLiteral("Label1"), editorText(traits.caption)), 0, 0, 1, 2);
    layout->addWidget(makeLabel(this, QStringLiteral("Label2"), tr("Holz:"), wood_), 1, 0);
    layout->addWidget(wood_, 1, 1);
    layout->addWidget(
        makeLabel(this, QStringLiteral("Label3"), editorText(traits.secondAmountName) + QLatin1Char(':'), second_), 2, 0);
    layout->addWidget(second_, 2, 1);
    layout->addWidget(makeLabel(this, QStringLiteral("Label4"), tr("Welchem Dorfzentrum zugehörig?"), centre_),
                      3, 0, 1, 2);
    layout->addWidget(centre_, 4, 0, 1, 2);
    layout->addWidget(okButton, 5, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void StockEditor::markProblems()
{
    // CREATE_ABODE(town, position, type, 0, 1000, wood, second)
    markBuilding(centre_, u"Zeile", {wood_, second_}, [this](int argument) -> QWidget* {
        // Arguments 5 and 6 of the statement are the wood and second amounts, as in the shape
        // above, and any other argument frames no box.
        return argument == 5 ? wood_ : argument == 6 ? second_ : nullptr;
    });
}

void StockEditor::showLists()
{
    // The DorfZ counter sets how many centre entries the list offers. At 0 the list keeps the
    // entries it already had.
    const int centres = document_.state().counter(TypeKey::DorfZ);
    if (centres > 0)
        replaceEntries(centre_, centreEntries(centres, CentreEntryStyle::TwoBlanks));
}

void StockEditor::restore()
{
    const MapEntries& entries = document_.entries();
    centre_->setEditText(entries.read(section(), u"c1"));
    wood_->setText(entries.read(section(), u"holz_lager"));
    second_->setText(entries.read(section(), u"gerueste_lager"));
}

EditorWindow::Composed StockEditor::compose()
{
    const StockBoxes boxes{centre_->currentText(), wood_->text(), second_->text()};
    const Confirmation confirmation =
        confirmStock(kind_, section(), boxes, gameX(), gameZ(), document_.entries());
    return {confirmation.batch, {}, confirmation.refusal};
}
