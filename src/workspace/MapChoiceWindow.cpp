#include "workspace/MapChoiceWindow.h"

#include "workspace/Program.h"

MapChoiceWindow::MapChoiceWindow(Program& program) : program_(program)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Kartenwahl"));
}
