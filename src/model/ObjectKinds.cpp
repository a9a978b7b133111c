#include "model/ObjectKinds.h"

namespace {

constexpr QStringView kBuildings = u"Geb";
constexpr QStringView kLandscape = u"Land";

constexpr std::array<PaletteGroup, 3> kGroups = {{
    {u"Nichts", u"Nichts", {}},
    {kBuildings, u"Gebäude", u"Gebäude"},
    {kLandscape, u"Landschaft", u"Landschaft"},
}};

constexpr KindStatement kCitadel[] = {
    {u"Zeile", ScriptBlock::Creatures}, // the computer player's creature
    {u"Zeile2", ScriptBlock::Citadels},
};
constexpr KindStatement kStoragePit[] = {{u"Zeile", ScriptBlock::StoragePits}};
constexpr KindStatement kVillageCentre[] = {{u"Centercode", ScriptBlock::Towns}};
constexpr KindStatement kGraveyard[] = {{u"homezeile", ScriptBlock::Graveyards}};
constexpr KindStatement kWorkshop[] = {{u"Zeile", ScriptBlock::Workshops}};
constexpr KindStatement kField[] = {{u"homezeile", ScriptBlock::Fields}};
constexpr KindStatement kHut[] = {{u"homezeile", ScriptBlock::Huts}};
constexpr KindStatement kBigHut[] = {{u"homezeile", ScriptBlock::BigHuts}};
constexpr KindStatement kVillager[] = {{u"menschzeile", ScriptBlock::Villagers}};
constexpr KindStatement kWonder[] = {{u"homezeile", ScriptBlock::Wonders}};
constexpr KindStatement kCreche[] = {{u"homezeile", ScriptBlock::Creches}};
constexpr KindStatement kTree[] = {{u"Zeile", ScriptBlock::Trees}};
constexpr KindStatement kRock[] = {{u"Zeile", ScriptBlock::Rocks}};

constexpr std::array<ObjectKind, kTypeKeyCount> kKinds = {{
    {TypeKey::Baum, u"Baum", u"Baum", kLandscape, u"Baum", EditorId::Tree, kTree},
    {TypeKey::Stein, u"Stein", u"Stein", kLandscape, u"Stein", EditorId::Rock, kRock},
    {TypeKey::Zitadelle, u"Zitadelle", u"Zitadelle", kBuildings, u"Zitadelle", EditorId::Citadel, kCitadel},
    {TypeKey::Feld, u"Feld", u"Feld", kBuildings, u"Feld", EditorId::Field, kField},
    {TypeKey::Lager, u"Lager", u"Lager", kBuildings, u"Lager", EditorId::StoragePit, kStoragePit},
    {TypeKey::DorfZ, u"DorfZ", u"Dorfzentrum", kBuildings, u"DorfZ", EditorId::VillageCentre, kVillageCentre},
    {TypeKey::Friedhof, u"Friedhof", u"Friedhof", kBuildings, u"Friedhof", EditorId::Graveyard, kGraveyard},
    {TypeKey::Werkstatt, u"Werkstatt", u"Werkstatt", kBuildings, u"Werkstatt", EditorId::Workshop, kWorkshop},
    {TypeKey::Huette, u"Hütte", u"Hütte", kBuildings, u"Hütte", EditorId::Hut, kHut},
    {TypeKey::GrHuette, u"GrHütte", u"Große Hütte", kBuildings, u"GrHütte", EditorId::BigHut, kBigHut},
    // The wonder dispenser's stored statement is not written to the script.
    {TypeKey::WSpender, u"WSpender", u"Wunderspender", kBuildings, u"WSpender", EditorId::WonderDispenser, {}},
    {TypeKey::WWunder, u"WWunder", u"Weltwunder", kBuildings, u"WWunder", EditorId::Wonder, kWonder},
    // Animals and creches hang below the buildings although they are none.
    {TypeKey::Tier, u"Tier", u"Tier", kBuildings, u"Tier", EditorId::None, {}},
    {TypeKey::KGarten, u"KGarten", u"Kindergarten", kBuildings, u"KGarten", EditorId::Creche, kCreche},
    {TypeKey::DorfB, u"DorfB", u"Dorfbewohner", kBuildings, u"DorfB", EditorId::Villager, kVillager},
}};

constexpr bool inTypeKeyOrder()
{
    for (std::size_t i = 0; i < kKinds.size(); ++i) {
        if (kKinds[i].type != TypeKey(i))
            return false;
    }
    return true;
}
static_assert(inTypeKeyOrder(), "a kind's row is found by its type key");

} // namespace

const std::array<ObjectKind, kTypeKeyCount>& objectKinds()
{
    return kKinds;
}

const ObjectKind& objectKind(TypeKey type)
{
    return kKinds[std::size_t(type)];
}

const std::array<PaletteGroup, 3>& paletteGroups()
{
    return kGroups;
}
