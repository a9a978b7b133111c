/*
 * Edits which village centre an abode of the given kind belongs to; window name, caption and an
 * optional warning come from that kind's traits. The overrides fill the drop-down with the map's
 * centres, show the stored entry, flag the typed text on each change, and turn the choice into an
 * entries batch or a refusal through confirmAbode.
 */
#include "editors/AbodeEditor.h"
#include "editors/BoxTips.h"
#include "statements/EditorTexts.h"

#include "document/MapDocument.h"
#include "statements/CentreChoice.h"
#include "widgets/Controls.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AbodeEditor::AbodeEditor(MapDocument& document, Reporter& reporter, AbodeKind kind)
    : EditorWindow(document, reporter, abodeTraits(kind).windowName, editorText(abodeTraits(kind).caption)), kind_(kind)
{
    centre_ = makeDropDown(this, QStringLiteral("Combo1"));
    centre_->setToolTip(boxTip::centre());
    QPushButton* okButton = confirmButton(QStringLiteral("ok_button"), tr("&OK"), Afterwards::Hide);
    okButton->setDefault(true);
    connect(centre_, &QComboBox::editTextChanged, this, &AbodeEditor::markProblems);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeLabel(this, QStringLiteral("Label4"), tr("Welchem Dorfzentrum zugehörig?"), centre_));
    layout->addWidget(centre_);
    const QString& warning = abodeTraits(kind).warning;
    if (!warning.isEmpty())
        layout->addWidget(makeLabel(this, QStringLiteral("Label1"), editorText(warning)));
    layout->addWidget(okButton);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void AbodeEditor::markProblems()
{
    markBuilding(centre_, u"homezeile", {}, [](int) { return nullptr; });
}

void AbodeEditor::showLists()
{
    const int centres = document_.state().counter(TypeKey::DorfZ);
    // With no village centre on the map the drop-down keeps the entries it had; otherwise it gets
    // one entry per centre counted in the document.
    if (centres > 0)
        replaceEntries(centre_, centreEntries(centres, CentreEntryStyle::OneBlank));
}

void AbodeEditor::restore()
{
    // Set as edit text, so a stored value that is not among the list's entries still shows.
    centre_->setEditText(document_.entries().read(section(), u"c1"));
}

EditorWindow::Composed AbodeEditor::compose()
{
    const Confirmation confirmation = confirmAbode(kind_, section(), centre_->currentText(), gameX(), gameZ(),
                                                   document_.state().objects(), document_.entries());
    return {confirmation.batch, {}, confirmation.refusal};
}
