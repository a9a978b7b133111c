#include "workspace/MainWindow.h"

#include "workspace/Program.h"

MainWindow::MainWindow(Program& program) : program_(program)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tolmarix        V 0.9b"));
}

void MainWindow::iconPass(int size)
{
    Q_UNUSED(size);
}
