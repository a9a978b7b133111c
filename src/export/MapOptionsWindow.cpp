/*
 * Gives the options window its object name and its German title, Mapoptionen.
 */
#include "export/MapOptionsWindow.h"

#include "workspace/Program.h"

MapOptionsWindow::MapOptionsWindow(Program& program) : program_(program)
{
    setObjectName(QStringLiteral("AForm5"));
    setWindowTitle(QStringLiteral("Mapoptionen"));
}
