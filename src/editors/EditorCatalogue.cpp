#include "editors/EditorCatalogue.h"

#include "editors/AbodeEditor.h"
#include "editors/CitadelEditor.h"
#include "editors/StockEditor.h"
#include "editors/VillageCentreEditor.h"
#include "editors/VillagerEditor.h"
#include "editors/WonderDispenserEditor.h"

std::unique_ptr<EditorWindow> createEditor(TypeKey key, MapDocument& document, Reporter& reporter)
{
    switch (key) {
    case TypeKey::Zitadelle:
        return std::make_unique<CitadelEditor>(document, reporter);
    case TypeKey::Huette:
        return std::make_unique<AbodeEditor>(document, reporter, AbodeKind::Hut);
    case TypeKey::Feld:
        return std::make_unique<AbodeEditor>(document, reporter, AbodeKind::Field);
    case TypeKey::Lager:
        return std::make_unique<StockEditor>(document, reporter, StockKind::StoragePit);
    case TypeKey::DorfZ:
        return std::make_unique<VillageCentreEditor>(document, reporter);
    case TypeKey::Friedhof:
        return std::make_unique<AbodeEditor>(document, reporter, AbodeKind::Graveyard);
    case TypeKey::Werkstatt:
        return std::make_unique<StockEditor>(document, reporter, StockKind::Workshop);
    case TypeKey::GrHuette:
        return std::make_unique<AbodeEditor>(document, reporter, AbodeKind::BigHut);
    case TypeKey::WSpender:
        return std::make_unique<WonderDispenserEditor>(document, reporter);
    case TypeKey::DorfB:
        return std::make_unique<VillagerEditor>(document, reporter);
    case TypeKey::Baum:
    case TypeKey::Stein:
    case TypeKey::WWunder:
    case TypeKey::Tier:
    case TypeKey::KGarten:
        break;
    }
    return nullptr;
}
