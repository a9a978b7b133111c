#include "editors/VillagerEditor.h"

#include "editors/CentreChoice.h"
#include "editors/ProfessionTable.h"
#include "model/NumberReading.h"
#include "model/TribeTable.h"
#include "store/SettingsStore.h"
#include "workspace/Controls.h"
#include "workspace/Program.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <algorithm>

VillagerEditor::VillagerEditor(Program& program)
    : EditorWindow(program, QStringLiteral("AForm6"), QStringLiteral("Eigenschaften des Dorfbewohners"))
{
    tribe_ = makeDropDown(this, QStringLiteral("stamm"), tribeNames(), QStringLiteral("Kelten"));
    profession_ = makeDropDown(this, QStringLiteral("beruf"), professionNames(), QStringLiteral("Bauer"));
    age_ = new QSlider(Qt::Horizontal, this);
    age_->setObjectName(QStringLiteral("Slider1"));
    age_->setRange(0, 100);
    age_->setTickPosition(QSlider::TicksBelow);
    age_->setTickInterval(10);
    centre_ = makeDropDown(this, QStringLiteral("Combo1"));
    hut_ = makeDropDown(this, QStringLiteral("Combo2"));
    QPushButton* okButton = makeButton(this, QStringLiteral("aok4_button"), QStringLiteral("&Ok"));
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &VillagerEditor::ok);

    auto* layout = new QGridLayout(this);
    const std::pair<QWidget*, QLabel*> rows[] = {
        {tribe_, makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Rasse:"))},
        {profession_, makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Beruf:"))},
        {age_, makeLabel(this, QStringLiteral("Label5"), QStringLiteral("Wie alt?"))},
        {centre_, makeLabel(this, QStringLiteral("Label4"), QStringLiteral("Welchem Dorfzentrum zugehörig?"))},
        {hut_, makeLabel(this, QStringLiteral("Label3"), QStringLiteral("Welcher Hütte zugehörig?"))},
    };
    int row = 0;
    for (const auto& [box, label] : rows) {
        layout->addWidget(label, row, 0);
        layout->addWidget(box, row, 1);
        ++row;
    }
    layout->addWidget(makeLabel(this, QStringLiteral("Label6"),
                                QStringLiteral("ACHTUNG!!! MAXIMAL 2 BEWOHNER PRO HÜTTE UND 5 BEWOHNER PRO "
                                               "GROSSER HÜTTE!!!!!!!!")),
                      row++, 0, 1, 2);
    layout->addWidget(okButton, row, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void VillagerEditor::restore()
{
    const SharedState& state = program_.state();
    if (const int centres = state.counter(TypeKey::DorfZ); centres > 0)
        replaceEntries(centre_, centreEntries(centres, CentreEntryStyle::TwoBlanks));
    if (const int huts = state.counter(TypeKey::Huette); huts > 0)
        replaceEntries(hut_, hutEntries(huts));

    const SettingsStore& store = program_.store();
    centre_->setEditText(store.read(section(), u"c1"));
    hut_->setEditText(store.read(section(), u"c2"));
    tribe_->setEditText(store.read(section(), u"stamm"));
    // A villager never confirmed keeps the age left by the previous one.
    if (const auto age = readNumber(store.read(section(), u"alter")))
        age_->setValue(int(std::clamp(*age, 0.0, 100.0)));
    profession_->setEditText(store.read(section(), u"beruf"));
}

void VillagerEditor::ok()
{
    const VillagerChoice choice{centre_->currentText(), hut_->currentText(), tribe_->currentText(),
                                profession_->currentText(), age_->value()};
    const VillagerConfirmation confirmation = confirmVillager(objectIndex(), choice, program_.state(), memory_);
    if (confirmation.refused()) {
        refuse(confirmation.refusal);
    } else if (confirm(confirmation.batch, Afterwards::Hide)) {
        memory_ = confirmation.memory;
    }
}
