#include "actions/ActionDialog.h"

#include "actions/EditorDispatch.h"
#include "actions/MoveWindow.h"
#include "model/SharedState.h"
#include "workspace/Controls.h"
#include "workspace/MainWindow.h"
#include "workspace/Program.h"
#include "workspace/WindowActivation.h"

#include <QPushButton>
#include <QVBoxLayout>

ActionDialog::ActionDialog(Program& program) : program_(program)
{
    setObjectName(QStringLiteral("Dialog"));
    setWindowTitle(QStringLiteral("Name des Dialogfeldes"));

    auto* layout = new QVBoxLayout(this);
    const struct {
        const char* name;
        QString caption;
        void (ActionDialog::*action)();
    } buttons[] = {
        {"CancelButton", QStringLiteral("OK"), &ActionDialog::closeWithRedraw},
        {"Command1", QStringLiteral("Eigenschaften"), &ActionDialog::properties},
        {"Command2", QStringLiteral("Löschen"), &ActionDialog::deleteObject},
        {"Command3", QStringLiteral("Verschieben"), &ActionDialog::moveObject},
    };
    for (const auto& button : buttons) {
        QPushButton* control = makeButton(this, QLatin1String(button.name), button.caption);
        control->setAutoDefault(false);
        layout->addWidget(control);
        connect(control, &QPushButton::clicked, this, button.action);
    }
    WindowActivation::watch(this);
}

void ActionDialog::eigenwahl2()
{
    SharedState& state = program_.state();
    if (const ObjectRecord* current = state.current())
        state.curtype = typeKeyOfName(current->name);
    dispatchEditor(program_);
}

void ActionDialog::eigenwahl()
{
    // With nothing under the mouse the current object stays, and so its own type is
    // taken: the type derived last may belong to another object by now.
    program_.state().scanFirstHit();
    eigenwahl2();
}

void ActionDialog::reject()
{
    closeWithRedraw();
}

void ActionDialog::closeWithRedraw()
{
    program_.mainWindow().iconPass(5);
    hide();
}

void ActionDialog::properties()
{
    SharedState& state = program_.state();
    state.scanFirstHit();
    if (state.placedflag)
        eigenwahl2();
    else
        eigenwahl();
    state.placedflag = false;
    hide();
}

void ActionDialog::deleteObject()
{
    program_.state().deleteCurrent();
}

void ActionDialog::moveObject()
{
    program_.state().scanFirstHit();
    hide();
    program_.mainWindow().hide();
    program_.moveWindow().pickPosition();
}
