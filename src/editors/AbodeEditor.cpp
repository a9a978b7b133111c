#include "editors/AbodeEditor.h"
#include "editors/BoxTips.h"

#include "editors/CentreChoice.h"
#include "model/NameIndex.h"
#include "workspace/Controls.h"
#include "document/MapDocument.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AbodeEditor::AbodeEditor(MapDocument& document, Reporter& reporter, AbodeKind kind)
    : EditorWindow(document, reporter, abodeTraits(kind).windowName, abodeTraits(kind).caption), kind_(kind)
{
    centre_ = makeDropDown(this, QStringLiteral("Combo1"));
    centre_->setToolTip(boxTip::centre);
    QPushButton* okButton = confirmButton(QStringLiteral("ok_button"), QStringLiteral("&OK"));
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &AbodeEditor::ok);
    connect(centre_, &QComboBox::editTextChanged, this, [this](const QString& chosen) {
        markBox(centre_, centreProblem(document_.objects(), NameIndex(document_.objects()), chosen, false));
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeLabel(this, QStringLiteral("Label4"), QStringLiteral("Welchem Dorfzentrum zugehörig?"), centre_));
    layout->addWidget(centre_);
    const QString& warning = abodeTraits(kind).warning;
    if (!warning.isEmpty())
        layout->addWidget(makeLabel(this, QStringLiteral("Label1"), warning));
    layout->addWidget(okButton);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void AbodeEditor::restore()
{
    const int centres = document_.state().counter(TypeKey::DorfZ);
    if (centres > 0)
        replaceEntries(centre_, centreEntries(centres, CentreEntryStyle::OneBlank));
    centre_->setEditText(document_.entries().read(section(), u"c1"));
}

void AbodeEditor::ok()
{
    const Confirmation confirmation = confirmAbode(kind_, section(), centre_->currentText(), gameX(), gameZ(),
                                                   document_.state().objects, document_.entries());
    if (confirmation.refused())
        refuse(confirmation.refusal);
    else
        confirm(confirmation.batch, {}, Afterwards::Hide);
}
