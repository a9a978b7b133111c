#include "editors/EditorCatalogue.h"

#include "editors/AbodeEditor.h"
#include "editors/CitadelEditor.h"
#include "editors/StockEditor.h"
#include "editors/VillageCentreEditor.h"
#include "editors/VillagerEditor.h"
#include "editors/WonderDispenserEditor.h"

std::unique_ptr<EditorWindow> createEditor(TypeKey key, Program& program)
{
    switch (key) {
    case TypeKey::Zitadelle:
        return std::make_unique<CitadelEditor>(program);
    case TypeKey::Huette:
        return std::make_unique<AbodeEditor>(program, AbodeKind::Hut);
    case TypeKey::Feld:
        return std::make_unique<AbodeEditor>(program, AbodeKind::Field);
    case TypeKey::Lager:
        return std::make_unique<StockEditor>(program, StockKind::StoragePit);
    case TypeKey::DorfZ:
        return std::make_unique<VillageCentreEditor>(program);
    case TypeKey::Friedhof:
        return std::make_unique<AbodeEditor>(program, AbodeKind::Graveyard);
    case TypeKey::Werkstatt:
        return std::make_unique<StockEditor>(program, StockKind::Workshop);
    case TypeKey::GrHuette:
        return std::make_unique<AbodeEditor>(program, AbodeKind::BigHut);
    case TypeKey::WSpender:
        return std::make_unique<WonderDispenserEditor>(program);
    case TypeKey::DorfB:
        return std::make_unique<VillagerEditor>(program);
    case TypeKey::Baum:
    case TypeKey::Stein:
    case TypeKey::WWunder:
    case TypeKey::Tier:
    case TypeKey::KGarten:
        break;
    }
    return nullptr;
}
