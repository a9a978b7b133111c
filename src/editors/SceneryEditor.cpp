/*
 * Builds the tree or rock editor from the traits of its SceneryKind: a kind list, a size box and a
 * rotation box. restore fills the boxes from what the map stored for this object's section.
 * compose hands the shown texts and the object's game position to confirmScenery, then passes back
 * its batch and refusal with no carried values.
 */
#include "editors/SceneryEditor.h"
#include "statements/EditorTexts.h"

#include "document/MapDocument.h"
#include "editors/BoxTips.h"
#include "model/NameTable.h"
#include "widgets/Controls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

SceneryEditor::SceneryEditor(MapDocument& document, Reporter& reporter, SceneryKind kind)
    : EditorWindow(document, reporter, sceneryTraits(kind).windowName, editorText(sceneryTraits(kind).caption)),
      kind_(kind)
{
    // The kind list's entries come from the traits, so trees and rocks offer different kinds.
    kindBox_ = makeDropDown(this, QStringLiteral("art"), sceneryTraits(kind).kinds().names());
    size_ = makeTextBox(this, QStringLiteral("groesse"));
    rotation_ = makeTextBox(this, QStringLiteral("drehung"));
    kindBox_->setToolTip(boxTip::sceneryKind());
    size_->setToolTip(boxTip::scenerySize());
    rotation_->setToolTip(boxTip::sceneryRotation());
    QPushButton* okButton = confirmButton(QStringLiteral("ok_button"), tr("&OK"), Afterwards::Hide);
    okButton->setDefault(true);

    auto* layout = new QGridLayout(this);
    layout->addWidget(makeLabel(this, QStringLiteral("Label1"), tr("Art:"), kindBox_), 0, 0);
    layout->addWidget(kindBox_, 0, 1);
    layout->addWidget(makeLabel(this, QStringLiteral("Label2"), tr("Größe in Prozent:"), size_), 1, 0);
    layout->addWidget(size_, 1, 1);
    layout->addWidget(makeLabel(this, QStringLiteral("Label3"), tr("Drehung in Grad:"), rotation_), 2, 0);
    layout->addWidget(rotation_, 2, 1);
    layout->addWidget(okButton, 3, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void SceneryEditor::restore()
{
    const SceneryBoxes boxes = storedSceneryBoxes(kind_, document_.entries(), section());
    kindBox_->setEditText(boxes.kind);
    size_->setText(boxes.size);
    rotation_->setText(boxes.rotation);
}

EditorWindow::Composed SceneryEditor::compose()
{
    const SceneryBoxes boxes{kindBox_->currentText(), size_->text(), rotation_->text()};
    const Confirmation confirmation = confirmScenery(kind_, section(), boxes, gameX(), gameZ());
    // The middle member holds the carried values and stays empty, so a scenery confirmation
    // carries nothing on to later windows.
    return {confirmation.batch, {}, confirmation.refusal};
}
