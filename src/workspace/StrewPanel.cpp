/*
 * Builds the brush dock as a form with a trees-or-rocks combo box, a checkable kind list, spin
 * boxes and a check box, and reads them back as a BrushChoice. Switching the combo box refills the
 * kind list through listKinds. choice maps the combo box's index to a SceneryKind the same way
 * listKinds does, and it collects the rows of the checked kinds. No state is kept outside the
 * widgets, so each choice call reads their current values.
 */
#include "workspace/StrewPanel.h"

#include "model/NameTable.h"
#include "statements/SceneryUnits.h"
#include "widgets/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>

namespace {

// The range is set before the value, so a default outside the range is clamped into it.
QSpinBox* makeSpinBox(QWidget* parent, const QString& name, int lowest, int highest, int value)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(lowest, highest);
    box->setValue(value);
    return box;
}

} // namespace

StrewPanel::StrewPanel()
{
    setObjectName(tr("Streuen"));
    setWindowTitle(tr("Streuen"));
    auto* content = new QWidget(this);
    auto* layout = new QFormLayout(content);

    what_ = new QComboBox(content);
    what_->setObjectName(QStringLiteral("StreuenWas"));
    what_->addItems({tr("Bäume"), tr("Steine")});
    layout->addRow(makeLabel(content, QStringLiteral("StreuenWasLabel"), tr("Streuen:"), what_), what_);

    kinds_ = new QListWidget(content);
    kinds_->setObjectName(QStringLiteral("StreuenArten"));
    kinds_->setToolTip(tr("Die angehakten Arten streut der Pinsel, jede gleich oft."));
    layout->addRow(makeLabel(content, QStringLiteral("StreuenArtenLabel"), tr("Arten:"), kinds_), kinds_);
    listKinds();
    connect(what_, &QComboBox::currentIndexChanged, this, &StrewPanel::listKinds);

    // Density runs from 1 to 20 objects per dab and starts at 3.
    perDab_ = makeSpinBox(content, QStringLiteral("StreuenDichte"), 1, 20, 3);
    perDab_->setToolTip(tr("So viele Objekte setzt der Pinsel auf jedem Stück seines Wegs, "
                           "%1 Pixel weit.")
                            .arg(StrewStroke::kRadius));
    layout->addRow(makeLabel(content, QStringLiteral("StreuenDichteLabel"), tr("Dichte:"), perDab_),
                   perDab_);

    // Both size boxes share the scenery size limits and start at 80 % and 120 %.
    const int lowest = int(kSmallestScenerySize);
    const int highest = int(kLargestScenerySize);
    smallest_ = makeSpinBox(content, QStringLiteral("StreuenGroesseVon"), lowest, highest, 80);
    largest_ = makeSpinBox(content, QStringLiteral("StreuenGroesseBis"), lowest, highest, 120);
    for (QSpinBox* box : {smallest_, largest_})
        box->setSuffix(QStringLiteral(" %"));
    auto* sizes = new QHBoxLayout;
    sizes->addWidget(smallest_);
    sizes->addWidget(makeLabel(content, QStringLiteral("StreuenBisLabel"), tr("bis"), largest_));
    sizes->addWidget(largest_);
    layout->addRow(makeLabel(content, QStringLiteral("StreuenGroesseLabel"), tr("Größe:"), smallest_),
                   sizes);

    turned_ = new QCheckBox(tr("Zufällig drehen"), content);
    turned_->setObjectName(QStringLiteral("StreuenDrehen"));
    turned_->setChecked(true);
    layout->addRow(turned_);
    setWidget(content);
}

void StrewPanel::listKinds()
{
    // Index 1 means rocks and any other index means trees. This follows the item order "Bäume",
    // "Steine", and choice must map the index the same way.
    const SceneryKind kind = what_->currentIndex() == 1 ? SceneryKind::Rock : SceneryKind::Tree;
    kinds_->clear();
    for (const QString& name : sceneryTraits(kind).kinds().names()) {
        auto* item = new QListWidgetItem(name, kinds_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The item is already in the list once it is constructed with kinds_ as parent, so count()
        // is 1 only for the first kind. Only that first kind starts checked.
        item->setCheckState(kinds_->count() == 1 ? Qt::Checked : Qt::Unchecked);
    }
}

BrushChoice StrewPanel::choice() const
{
    BrushChoice choice;
    choice.kind = what_->currentIndex() == 1 ? SceneryKind::Rock : SceneryKind::Tree;
    for (int row = 0; row < kinds_->count(); ++row) {
        // Kinds are stored as row numbers, which match the order of names() because listKinds
        // filled the rows in that order. If no kind is checked, the list stays empty.
        if (kinds_->item(row)->checkState() == Qt::Checked)
            choice.settings.kinds.push_back(row);
    }
    choice.settings.perDab = perDab_->value();
    choice.settings.smallest = smallest_->value();
    choice.settings.largest = largest_->value();
    choice.settings.turned = turned_->isChecked();
    return choice;
}
