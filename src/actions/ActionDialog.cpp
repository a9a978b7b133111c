#include "actions/ActionDialog.h"

#include "workspace/Program.h"

ActionDialog::ActionDialog(Program& program) : program_(program)
{
    setObjectName(QStringLiteral("Dialog"));
    setWindowTitle(QStringLiteral("Name des Dialogfeldes"));
}

void ActionDialog::eigenwahl2() {}

void ActionDialog::eigenwahl() {}
