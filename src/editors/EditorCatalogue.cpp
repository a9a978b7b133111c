#include "editors/EditorCatalogue.h"

#include "editors/AbodeEditor.h"
#include "editors/CitadelEditor.h"
#include "editors/SceneryEditor.h"
#include "editors/StockEditor.h"
#include "editors/VillageCentreEditor.h"
#include "editors/VillagerEditor.h"
#include "editors/WonderDispenserEditor.h"
#include "model/ObjectKinds.h"

std::unique_ptr<EditorWindow> createEditor(TypeKey key, MapDocument& document, Reporter& reporter)
{
    switch (objectKind(key).editor) {
    case EditorId::None:
        break;
    case EditorId::Citadel:
        return std::make_unique<CitadelEditor>(document, reporter);
    case EditorId::VillageCentre:
        return std::make_unique<VillageCentreEditor>(document, reporter);
    case EditorId::Hut:
        return std::make_unique<AbodeEditor>(document, reporter, AbodeKind::Hut);
    case EditorId::BigHut:
        return std::make_unique<AbodeEditor>(document, reporter, AbodeKind::BigHut);
    case EditorId::Graveyard:
        return std::make_unique<AbodeEditor>(document, reporter, AbodeKind::Graveyard);
    case EditorId::Field:
        return std::make_unique<AbodeEditor>(document, reporter, AbodeKind::Field);
    case EditorId::Wonder:
        return std::make_unique<AbodeEditor>(document, reporter, AbodeKind::Wonder);
    case EditorId::Creche:
        return std::make_unique<AbodeEditor>(document, reporter, AbodeKind::Creche);
    case EditorId::Tree:
        return std::make_unique<SceneryEditor>(document, reporter, SceneryKind::Tree);
    case EditorId::Rock:
        return std::make_unique<SceneryEditor>(document, reporter, SceneryKind::Rock);
    case EditorId::StoragePit:
        return std::make_unique<StockEditor>(document, reporter, StockKind::StoragePit);
    case EditorId::Workshop:
        return std::make_unique<StockEditor>(document, reporter, StockKind::Workshop);
    case EditorId::WonderDispenser:
        return std::make_unique<WonderDispenserEditor>(document, reporter);
    case EditorId::Villager:
        return std::make_unique<VillagerEditor>(document, reporter);
    }
    return nullptr;
}
