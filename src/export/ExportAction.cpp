#include "export/ExportAction.h"

#include "export/ScriptWriter.h"
#include "workspace/Program.h"
#include "workspace/Reporter.h"

#include <QDir>

void exportScript(Program& program)
{
    // The map name is a path relative to the working directory.
    const WriteResult result = writeScript(program.store(), program.state().objects, QDir::currentPath());
    if (!result)
        program.reporter().error(result.error);
}
