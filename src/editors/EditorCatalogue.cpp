/*
 * Maps an object type to a newly made property editor by visiting the editor alternative that its
 * kinds-table row holds; the caller owns the result.
 */
#include "editors/EditorCatalogue.h"

#include "editors/AbodeEditor.h"
#include "editors/CitadelEditor.h"
#include "editors/SceneryEditor.h"
#include "editors/StockEditor.h"
#include "editors/VillageCentreEditor.h"
#include "editors/VillagerEditor.h"
#include "editors/WonderDispenserEditor.h"
#include "model/ObjectKinds.h"

// Each call makes a new editor; nothing here keeps or shares them.
std::unique_ptr<EditorWindow> createEditor(TypeKey key, MapDocument& document, Reporter& reporter)
{
    using Made = std::unique_ptr<EditorWindow>;
    // std::visit needs a handler for every alternative; the kind values are passed on so one
    // editor class serves several object types, and NoEditor gives nullptr.
    return std::visit(
        Overloaded{
            [](NoEditor) -> Made { return nullptr; },
            [&](CitadelWindow) -> Made { return std::make_unique<CitadelEditor>(document, reporter); },
            [&](VillageCentreWindow) -> Made { return std::make_unique<VillageCentreEditor>(document, reporter); },
            [&](AbodeKind kind) -> Made { return std::make_unique<AbodeEditor>(document, reporter, kind); },
            [&](StockKind kind) -> Made { return std::make_unique<StockEditor>(document, reporter, kind); },
            [&](SceneryKind kind) -> Made { return std::make_unique<SceneryEditor>(document, reporter, kind); },
            [&](WonderDispenserWindow) -> Made { return std::make_unique<WonderDispenserEditor>(document, reporter); },
            [&](VillagerWindow) -> Made { return std::make_unique<VillagerEditor>(document, reporter); },
        },
        objectKind(key).editor);
}
