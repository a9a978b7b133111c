#include "actions/EditorDispatch.h"

#include "editors/EditorWindow.h"
#include "model/SharedState.h"
#include "workspace/Program.h"
#include "workspace/Reporter.h"

void dispatchEditor(Program& program)
{
    SharedState& state = program.state();
    const std::optional<TypeKey> type = typeKeyFromText(state.curtype);
    if (!type || !state.objects.contains(state.curindex))
        return;
    // The first citadel is the human player's: it has no properties.
    if (state.objects[state.curindex].name == QLatin1String("Zitadelle 1"))
        return;
    if (EditorWindow* editor = program.editor(*type)) {
        editor->openFor(state.curindex);
        return;
    }
    state.deleteCurrent();
    program.reporter().notice(QStringLiteral("!!!!ACHTUNG!!!!"),
                              QStringLiteral("DIESE FUNKTION IST NOCH NICHT IN DER AKTUELLEN VERSION ENTHALTEN!!"));
}
