#include "export/ExportAction.h"

#include "workspace/Program.h"

#include <QtGlobal>

void exportScript(Program& program)
{
    Q_UNUSED(program);
}
