#include "actions/MoveWindow.h"

#include "workspace/Program.h"

MoveWindow::MoveWindow(Program& program) : program_(program)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Verschiebefenster"));
}
