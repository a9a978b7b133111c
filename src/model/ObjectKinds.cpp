#include "model/ObjectKinds.h"

namespace {

constexpr QStringView kBuildings = u"Geb";
constexpr QStringView kLandscape = u"Land";

constexpr std::array<PaletteGroup, 3> kGroups = {{
    {u"Nichts", u"Nichts", {}, u"Setzt nichts: So lässt sich auf die Karte klicken, ohne ein Objekt zu setzen."},
    {kBuildings, u"Gebäude", u"Gebäude", u"Gebäude und Dorfbewohner: Aufklappen und einen Typ wählen."},
    {kLandscape, u"Landschaft", u"Landschaft", u"Bäume und Steine: Aufklappen und einen Typ wählen."},
}};

constexpr std::array<PaletteTool, 1> kTools = {{
    {kStrewToolKey, u"Streuen", kLandscape, u"Baum",
     u"Bäume oder Steine streuen: Mit gedrückter Maustaste über die Karte ziehen; Art, Dichte, Größe und "
     u"Drehung stehen im Fenster „Streuen“."},
}};

constexpr KindStatement kCitadel[] = {
    {u"Zeile", ScriptBlock::Creatures}, // the computer player's creature: no position
    {u"Zeile2", ScriptBlock::Citadels, 0},
};
// CREATE_ABODE(town, "x,z", …), CREATE_NEW_TOWN_FIELD(town, "x,z", …), CREATE_TOWN(town, "x,z", …)
constexpr KindStatement kStoragePit[] = {{u"Zeile", ScriptBlock::StoragePits, 1}};
constexpr KindStatement kVillageCentre[] = {{u"Centercode", ScriptBlock::Towns, 1}};
constexpr KindStatement kGraveyard[] = {{u"homezeile", ScriptBlock::Graveyards, 1}};
constexpr KindStatement kWorkshop[] = {{u"Zeile", ScriptBlock::Workshops, 1}};
constexpr KindStatement kField[] = {{u"homezeile", ScriptBlock::Fields, 1}};
constexpr KindStatement kHut[] = {{u"homezeile", ScriptBlock::Huts, 1}};
constexpr KindStatement kBigHut[] = {{u"homezeile", ScriptBlock::BigHuts, 1}};
// CREATE_VILLAGER_POS("hut x,z", "x,z", …)
constexpr KindStatement kVillager[] = {{u"menschzeile", ScriptBlock::Villagers, 1, 0}};
constexpr KindStatement kWonder[] = {{u"homezeile", ScriptBlock::Wonders, 1}};
constexpr KindStatement kCreche[] = {{u"homezeile", ScriptBlock::Creches, 1}};
// CREATE_TREE(0, "x,z", …), CREATE_MOBILESTATIC("x,z", …)
constexpr KindStatement kTree[] = {{u"Zeile", ScriptBlock::Trees, 1}};
constexpr KindStatement kRock[] = {{u"Zeile", ScriptBlock::Rocks, 0}};

constexpr std::array<ObjectKind, kTypeKeyCount> kKinds = {{
    {TypeKey::Baum, u"Baum", u"Baum", kLandscape, u"Baum", EditorId::Tree, kTree,
     u"Ein Baum der Landschaft: Art, Größe und Drehung."},
    {TypeKey::Stein, u"Stein", u"Stein", kLandscape, u"Stein", EditorId::Rock, kRock,
     u"Ein Stein oder Fels der Landschaft: Art, Größe und Drehung."},
    {TypeKey::Zitadelle, u"Zitadelle", u"Zitadelle", kBuildings, u"Zitadelle", EditorId::Citadel, kCitadel,
     u"Die Zitadelle eines Spielers. Jede Karte beginnt mit ihr: Die erste gehört dem menschlichen Spieler, "
     u"die zweite bis vierte je einem Computerspieler mit seiner Kreatur."},
    {TypeKey::Feld, u"Feld", u"Feld", kBuildings, u"Feld", EditorId::Field, kField,
     u"Ein Feld, das zu einem Dorfzentrum gehört: Darauf wächst das Getreide des Dorfes."},
    {TypeKey::Lager, u"Lager", u"Lager", kBuildings, u"Lager", EditorId::StoragePit, kStoragePit,
     u"Ein Lager eines Dorfes: Es hält zu Beginn des Spieles die eingetragene Menge Holz und Nahrung bereit."},
    {TypeKey::DorfZ, u"DorfZ", u"Dorfzentrum", kBuildings, u"DorfZ", EditorId::VillageCentre, kVillageCentre,
     u"Das Zentrum eines Dorfes: Besitzer, Stamm, sechs Zauber und der Glaube jedes Spielers an das Dorf."},
    {TypeKey::Friedhof, u"Friedhof", u"Friedhof", kBuildings, u"Friedhof", EditorId::Graveyard, kGraveyard,
     u"Ein Friedhof, der zu einem Dorfzentrum gehört."},
    {TypeKey::Werkstatt, u"Werkstatt", u"Werkstatt", kBuildings, u"Werkstatt", EditorId::Workshop, kWorkshop,
     u"Eine Werkstatt eines Dorfes: Sie hält zu Beginn des Spieles die eingetragene Menge Holz und Gerüste "
     u"bereit."},
    {TypeKey::Huette, u"Hütte", u"Hütte", kBuildings, u"Hütte", EditorId::Hut, kHut,
     u"Eine Hütte eines Dorfes für zwei Bewohner."},
    {TypeKey::GrHuette, u"GrHütte", u"Große Hütte", kBuildings, u"GrHütte", EditorId::BigHut, kBigHut,
     u"Eine große Hütte eines Dorfes für fünf Bewohner."},
    // The wonder dispenser's stored statement is not written to the script.
    {TypeKey::WSpender, u"WSpender", u"Wunderspender", kBuildings, u"WSpender", EditorId::WonderDispenser, {},
     u"Ein Wunderspender eines Dorfes: Er gibt einen Zauber aus und lädt sich danach wieder auf. "
     u"Seine Anweisung wird noch nicht ins Skript geschrieben."},
    {TypeKey::WWunder, u"WWunder", u"Weltwunder", kBuildings, u"WWunder", EditorId::Wonder, kWonder,
     u"Das Weltwunder eines Dorfes."},
    // Animals and creches hang below the buildings although they are none.
    {TypeKey::Tier, u"Tier", u"Tier", kBuildings, u"Tier", EditorId::None, {},
     u"Ein Tier. Noch nicht verfügbar: Das Objekt wird nach dem Setzen mit einem Hinweis wieder entfernt."},
    {TypeKey::KGarten, u"KGarten", u"Kindergarten", kBuildings, u"KGarten", EditorId::Creche, kCreche,
     u"Der Kindergarten eines Dorfes."},
    {TypeKey::DorfB, u"DorfB", u"Dorfbewohner", kBuildings, u"DorfB", EditorId::Villager, kVillager,
     u"Ein Dorfbewohner mit Stamm, Beruf und Alter, der in einer Hütte wohnt."},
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

const std::array<PaletteTool, 1>& paletteTools()
{
    return kTools;
}

QString paletteTip(QStringView key)
{
    for (const PaletteGroup& group : kGroups) {
        if (group.key == key)
            return group.tip.toString();
    }
    for (const ObjectKind& kind : kKinds) {
        if (kind.key == key)
            return kind.tip.toString();
    }
    for (const PaletteTool& tool : kTools) {
        if (tool.key == key)
            return tool.tip.toString();
    }
    return {};
}
