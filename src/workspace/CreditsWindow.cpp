#include "workspace/CreditsWindow.h"

#include "workspace/Program.h"

CreditsWindow::CreditsWindow(Program& program) : program_(program)
{
    setObjectName(QStringLiteral("AFormInfo"));
    setWindowTitle(QStringLiteral("Info"));
}
