#include "actions/ActionDialog.h"

#include "document/MapDocument.h"
#include "widgets/Controls.h"
#include "widgets/WindowActivation.h"

#include <QPushButton>
#include <QVBoxLayout>

ActionDialog::ActionDialog(MapDocument& document) : document_(document)
{
    setObjectName(QStringLiteral("Dialog"));
    setWindowTitle(tr("Name des Dialogfeldes"));

    auto* layout = new QVBoxLayout(this);
    const struct {
        const char* name;
        QString caption;
        void (ActionDialog::*action)();
    } buttons[] = {
        {"CancelButton", tr("OK"), &ActionDialog::closeWithRedraw},
        {"Command1", tr("Eigenschaften"), &ActionDialog::properties},
        {"Command2", tr("Löschen"), &ActionDialog::deleteObject},
        {"Command3", tr("Verschieben"), &ActionDialog::moveObject},
    };
    for (const auto& button : buttons) {
        QPushButton* control = makeButton(this, QLatin1String(button.name), button.caption);
        control->setAutoDefault(false);
        layout->addWidget(control);
        connect(control, &QPushButton::clicked, this, button.action);
    }
    // Its size is known before it first shows: the opener keeps it on the screen.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    WindowActivation::watch(this);
    // Its object is gone when its placement is undone, or when another map is opened.
    connect(&document_, &MapDocument::objectRemoved, this, [this] {
        if (!document_.state().current())
            hide();
    });
    connect(&document_, &MapDocument::replaced, this, &ActionDialog::hide);
}

void ActionDialog::openCurrentEditor()
{
    SharedState& state = document_.state();
    if (const ObjectRecord* current = state.current())
        state.derivedTypeKey = typeKeyOfName(current->name);
    Q_EMIT editorWanted();
}

void ActionDialog::openEditorUnderMouse()
{
    // With nothing under the mouse the current object stays, and so its own type is
    // taken: the type derived last may belong to another object by now.
    document_.state().scanFirstHit();
    openCurrentEditor();
}

void ActionDialog::reject()
{
    closeWithRedraw();
}

void ActionDialog::closeWithRedraw()
{
    Q_EMIT redrawWanted();
    hide();
}

void ActionDialog::properties()
{
    SharedState& state = document_.state();
    state.scanFirstHit();
    if (state.justPlaced)
        openCurrentEditor();
    else
        openEditorUnderMouse();
    state.justPlaced = false;
    hide();
}

void ActionDialog::deleteObject()
{
    SharedState& state = document_.state();
    state.scanFirstHit();
    document_.deleteObject(state.currentIndex);
}

void ActionDialog::moveObject()
{
    document_.state().scanFirstHit();
    hide();
    Q_EMIT moveWanted();
}
