#include "actions/ExportAction.h"

#include "document/MapDocument.h"
#include "export/ScriptWriter.h"
#include "widgets/Reporter.h"

std::optional<QString> exportScript(const MapDocument& document, Reporter& reporter, const QString& folder)
{
    // The map name is a path relative to the folder.
    const WriteResult result = writeScript(document.entries(), document.state(), folder, document.keptLines());
    if (!result) {
        reporter.error(result.error);
        return std::nullopt;
    }
    return scriptPath(document.entries(), folder);
}
