#include "actions/EditorDispatch.h"

#include "document/MapDocument.h"
#include "editors/EditorWindow.h"
#include "widgets/Reporter.h"

#include <QCoreApplication>

namespace {
// The texts of this file in the language of the run.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(EditorDispatch)
};
} // namespace

void dispatchEditor(MapDocument& document, Reporter& reporter, const std::function<EditorWindow*(TypeKey)>& editorOf)
{
    SharedState& state = document.state();
    const std::optional<TypeKey> type = typeKeyFromText(state.derivedTypeKey);
    if (!type || !state.objects().contains(state.currentIndex))
        return;
    // The first citadel is the human player's: it has no properties.
    if (state.objects()[state.currentIndex].name == QLatin1String("Zitadelle 1"))
        return;
    if (EditorWindow* editor = editorOf(*type)) {
        editor->openFor(state.currentIndex);
        return;
    }
    state.scanFirstHit();
    document.deleteObject(state.currentIndex);
    reporter.notice(Texts::tr("!!!!ACHTUNG!!!!"),
                    Texts::tr("DIESE FUNKTION IST NOCH NICHT IN DER AKTUELLEN VERSION ENTHALTEN!!"));
}
