/*
 * Builds the villager window: tribe, profession, an age slider from 0 to 100, the owning village
 * centre and the hut. showLists fills the centre and hut lists from the document's counters, and
 * restore fills the boxes from the section's stored entries. compose turns the shown choice into a
 * CREATE_VILLAGER_POS batch through confirmVillager. The age is also carried between windows:
 * compose puts it into the carried values, showCarried reads it back, and carriedNames names it.
 */
#include "editors/VillagerEditor.h"

#include "editors/BoxTips.h"

#include "document/MapDocument.h"
#include "model/NumberReading.h"
#include "model/TribeTable.h"
#include "statements/CentreChoice.h"
#include "statements/EditorMemory.h"
#include "statements/ProfessionTable.h"
#include "widgets/Controls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

VillagerEditor::VillagerEditor(MapDocument& document, Reporter& reporter)
    : EditorWindow(document, reporter, QStringLiteral("AForm6"), tr("Eigenschaften des Dorfbewohners"))
{
    tribe_ = makeDropDown(this, QStringLiteral("stamm"), tribeNames(), QStringLiteral("Kelten"));
    profession_ = makeDropDown(this, QStringLiteral("beruf"), professionNames(), QStringLiteral("Bauer"));
    age_ = new QSlider(Qt::Horizontal, this);
    age_->setObjectName(QStringLiteral("Slider1"));
    age_->setRange(0, 100);
    age_->setTickPosition(QSlider::TicksBelow);
    age_->setTickInterval(10);
    // The age in years beside the slider, as wide as the oldest.
    QLabel* ageShown = makeLabel(this, QStringLiteral("Label7"), QStringLiteral("0"));
    // Sized for three digits, so the label doesn't widen the fixed-size window as the age grows.
    ageShown->setMinimumWidth(ageShown->fontMetrics().horizontalAdvance(QStringLiteral("100")));
    ageShown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Keeps the number beside the slider in step with every slider move.
    connect(age_, &QSlider::valueChanged, ageShown, [ageShown](int years) { ageShown->setNum(years); });
    auto* ageRow = new QHBoxLayout;
    ageRow->addWidget(age_);
    ageRow->addWidget(ageShown);
    centre_ = makeDropDown(this, QStringLiteral("Combo1"));
    hut_ = makeDropDown(this, QStringLiteral("Combo2"));
    tribe_->setToolTip(boxTip::villagerTribe());
    profession_->setToolTip(boxTip::profession());
    age_->setToolTip(boxTip::age());
    centre_->setToolTip(boxTip::villagerCentre());
    hut_->setToolTip(boxTip::hut());
    QPushButton* okButton = confirmButton(QStringLiteral("aok4_button"), tr("&Ok"), Afterwards::Hide);
    okButton->setDefault(true);
    for (QComboBox* box : {centre_, hut_, tribe_, profession_})
        connect(box, &QComboBox::editTextChanged, this, &VillagerEditor::markProblems);

    auto* layout = new QGridLayout(this);
    // Each row pairs a layout item with its label. The age row is a nested layout, not a widget.
    const std::pair<QLayoutItem*, QLabel*> rows[] = {
        {new QWidgetItem(tribe_), makeLabel(this, QStringLiteral("Label1"), tr("Rasse:"))},
        {new QWidgetItem(profession_), makeLabel(this, QStringLiteral("Label2"), tr("Beruf:"))},
        {ageRow, makeLabel(this, QStringLiteral("Label5"), tr("Wie alt?"))},
        {new QWidgetItem(centre_),
         makeLabel(this, QStringLiteral("Label4"), tr("Welchem Dorfzentrum zugehörig?"))},
        {new QWidgetItem(hut_), makeLabel(this, QStringLiteral("Label3"), tr("Welcher Hütte zugehörig?"))},
    };
    int row = 0;
    for (const auto& [box, label] : rows) {
        // The age row has no widget of its own, so its label's buddy is the slider.
        label->setBuddy(box->widget() ? box->widget() : age_);
        layout->addWidget(label, row, 0);
        // The grid takes ownership of the item and deletes it with the layout.
        layout->addItem(box, row, 1);
        ++row;
    }
    layout->addWidget(makeLabel(this, QStringLiteral("Label6"),
                                tr("ACHTUNG!!! MAXIMAL 2 BEWOHNER PRO HÜTTE UND 5 BEWOHNER PRO "
                                   "GROSSER HÜTTE!!!!!!!!")),
                      row++, 0, 1, 2);
    layout->addWidget(okButton, row, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // A window made after a map was opened starts from what that map carries.
    showCarried();
}

void VillagerEditor::markProblems()
{
    if (objectIndex() == 0)
        return;
    BoxMarks marks;
    marks.add(centre_, centreProblem(document_.objects(), names(), centre_->currentText(), true));
    marks.add(hut_, hutProblem(document_.objects(), names(), hut_->currentText()));
    marks.add(tribe_, std::nullopt);
    marks.add(profession_, std::nullopt);
    // CREATE_VILLAGER_POS(hut, position, "<TRIBE>_<ROLE>", age): a type that names nothing
    // comes from a tribe outside the list, or else a profession outside it.
    QWidget* type = lookupTribe(tribe_->currentText()) ? static_cast<QWidget*>(profession_) : tribe_;
    // compose runs only for its batch, which is empty when confirmVillager refuses because no hut
    // matches.
    marks.add(statementProblems(compose().batch, {u"menschzeile"}).front(),
              [type](int argument) { return argument == 2 ? type : nullptr; });
    marks.show();
}

void VillagerEditor::showLists()
{
    const SharedState& state = document_.state();
    // A counter of 0 leaves that list with the entries it already had.
    if (const int centres = state.counter(TypeKey::DorfZ); centres > 0)
        replaceEntries(centre_, centreEntries(centres, CentreEntryStyle::TwoBlanks));
    if (const int huts = state.counter(TypeKey::Huette); huts > 0)
        replaceEntries(hut_, hutEntries(huts));
}

void VillagerEditor::restore()
{
    const MapEntries& entries = document_.entries();
    centre_->setEditText(entries.read(section(), u"c1"));
    hut_->setEditText(entries.read(section(), u"c2"));
    tribe_->setEditText(entries.read(section(), u"stamm"));
    // A villager never confirmed keeps the age left by the previous one.
    age_->setValue(villagerAge(entries.read(section(), u"alter"), age_->value()));
    profession_->setEditText(entries.read(section(), u"beruf"));
}

EditorWindow::Composed VillagerEditor::compose()
{
    const VillagerChoice choice{centre_->currentText(), hut_->currentText(), tribe_->currentText(),
                                profession_->currentText(), age_->value()};
    // The villager index picks both the statement's section and the villager's own position inside
    // confirmVillager.
    const VillagerConfirmation confirmation =
        confirmVillager(objectIndex(), choice, document_.state(), villagerMemory(document_.carried()));
    // A refusal returns neither a batch nor carried values, only the reason.
    if (confirmation.refused())
        return {{}, {}, confirmation.refusal};
    CarriedValues values = carried(confirmation.memory);
    // The age is carried as decimal text beside the tribe and type memory.
    values.insert(carriedText::kVillagerAge, QString::number(choice.age));
    return {confirmation.batch, values, {}};
}

// Also called from the constructor. A missing value starts the slider at 0, and so does text that
// toInt cannot read.
void VillagerEditor::showCarried()
{
    // The age a villager never confirmed starts from: the one confirmed last.
    age_->setValue(document_.carried().value(carriedText::kVillagerAge, QStringLiteral("0")).toInt());
}

QStringList VillagerEditor::carriedNames() const
{
    return {carriedText::kVillagerAge};
}
