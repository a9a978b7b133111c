/*
 * Holds the fixed tables of object kinds, palette groups and palette tools as constexpr arrays and
 * hands them out by reference. Names and tips are German source texts marked with
 * QT_TRANSLATE_NOOP in the context "ObjectKinds", and kindText looks them up in that same context
 * at run time. The kinds table is indexed directly by TypeKey, which a compile-time check
 * enforces, while typeOfEditor and paletteTip search the tables linearly.
 */
#include "model/ObjectKinds.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// These are the keys of the two palette groups; kinds and the strew tool name one of them as
// paletteParent to hang below it.
constexpr QStringView kBuildings = u"Geb";
constexpr QStringView kLandscape = u"Land";

// Joining u"" to the literal that QT_TRANSLATE_NOOP yields makes a char16_t literal for
// QStringView, while the translation tools still see the plain text. "Nichts" has an empty
// picture.
constexpr std::array<PaletteGroup, 3> kGroups = {{
    {u"Nichts", u"" QT_TRANSLATE_NOOP("ObjectKinds", "Nichts"), {},
     u"" QT_TRANSLATE_NOOP("ObjectKinds", "Setzt nichts: So lässt sich auf die Karte klicken, ohne ein Objekt zu "
                                          "setzen.")},
    {kBuildings, u"" QT_TRANSLATE_NOOP("ObjectKinds", "Gebäude"), u"Gebäude",
     u"" QT_TRANSLATE_NOOP("ObjectKinds", "Gebäude und Dorfbewohner: Aufklappen und einen Typ wählen.")},
    {kLandscape, u"" QT_TRANSLATE_NOOP("ObjectKinds", "Landschaft"), u"Landschaft",
     u"" QT_TRANSLATE_NOOP("ObjectKinds", "Bäume und Steine: Aufklappen und einen Typ wählen.")},
}};

// The strew tool hangs below the landscape group and uses the tree kind's key "Baum" as its
// picture.
constexpr std::array<PaletteTool, 1> kTools = {{
    {kStrewToolKey, u"" QT_TRANSLATE_NOOP("ObjectKinds", "Streuen"), kLandscape, u"Baum",
     u"" QT_TRANSLATE_NOOP("ObjectKinds", "Bäume oder Steine streuen: Mit gedrückter Maustaste über die Karte ziehen; "
                                          "Art, Dichte, Größe und Drehung stehen im Fenster „Streuen“.")},
}};

// The two rows go to different blocks, Creatures and Citadels. The first keeps position -1, so
// moving the citadel changes only argument 0 of CREATE_CITADEL.
constexpr KindStatement kCitadel[] = {
    {u"Zeile", u"CREATE_CREATURE_FROM_FILE", ScriptBlock::Creatures}, // the computer player's creature: no position
    {u"Zeile2", u"CREATE_CITADEL", ScriptBlock::Citadels, 0},
};
// CREATE_ABODE(town, "x,z", …), CREATE_NEW_TOWN_FIELD(town, "x,z", …), CREATE_TOWN(town, "x,z", …)
constexpr KindStatement kStoragePit[] = {{u"Zeile", u"CREATE_ABODE", ScriptBlock::StoragePits, 1}};
constexpr KindStatement kVillageCentre[] = {{u"Centercode", u"CREATE_TOWN", ScriptBlock::Towns, 1}};
// Seven kinds write CREATE_ABODE; their rows differ at most in section key and block, so each
// kind's statements gather in a block of their own.
constexpr KindStatement kGraveyard[] = {{u"homezeile", u"CREATE_ABODE", ScriptBlock::Graveyards, 1}};
constexpr KindStatement kWorkshop[] = {{u"Zeile", u"CREATE_ABODE", ScriptBlock::Workshops, 1}};
constexpr KindStatement kField[] = {{u"homezeile", u"CREATE_NEW_TOWN_FIELD", ScriptBlock::Fields, 1}};
constexpr KindStatement kHut[] = {{u"homezeile", u"CREATE_ABODE", ScriptBlock::Huts, 1}};
constexpr KindStatement kBigHut[] = {{u"homezeile", u"CREATE_ABODE", ScriptBlock::BigHuts, 1}};
// CREATE_VILLAGER_POS("hut x,z", "x,z", …)
constexpr KindStatement kVillager[] = {{u"menschzeile", u"CREATE_VILLAGER_POS", ScriptBlock::Villagers, 1, 0}};
constexpr KindStatement kWonder[] = {{u"homezeile", u"CREATE_ABODE", ScriptBlock::Wonders, 1}};
constexpr KindStatement kCreche[] = {{u"homezeile", u"CREATE_ABODE", ScriptBlock::Creches, 1}};
// CREATE_TREE(0, "x,z", …), CREATE_MOBILESTATIC("x,z", …)
constexpr KindStatement kTree[] = {{u"Zeile", u"CREATE_TREE", ScriptBlock::Trees, 1}};
// Rocks take the position at argument 0, while trees take it at argument 1.
constexpr KindStatement kRock[] = {{u"Zeile", u"CREATE_MOBILESTATIC", ScriptBlock::Rocks, 0}};

// Rows stand in TypeKey order, and no editor value appears in two rows, so typeOfEditor finds a
// single kind for each window. A kind with an empty statements span gives the script writer
// nothing to copy.
constexpr std::array<ObjectKind, kTypeKeyCount> kKinds = {{
    {TypeKey::Baum, u"Baum", u"" QT_TRANSLATE_NOOP("ObjectKinds", "Baum"), kLandscape, SceneryKind::Tree, kTree,
     u"" QT_TRANSLATE_NOOP("ObjectKinds", "Ein Baum der Landschaft: Art, Größe und Drehung."), 0x1E8C2D},
    {TypeKey::Stein, u"Stein", u"" QT_TRANSLATE_NOOP("ObjectKinds", "Stein"),
     kLandscape, SceneryKind::Rock, kRock,
     u"" QT_TRANSLATE_NOOP("ObjectKinds", "Ein Stein oder Fels der Landschaft: Art, Größe und Drehung."), 0x9A9A9A},
    {TypeKey::Zitadelle, u"Zitadelle", u"" QT_TRANSLATE_NOOP("ObjectKinds", "Zitadelle"),
     kBuildings, CitadelWindow{}, kCitadel,
     u"" QT_TRANSLATE_NOOP("ObjectKinds", "Die Zitadelle eines Spielers. Jede Karte beginnt mit ihr: Die erste gehört "
                                          "dem menschlichen Spieler, die zweite bis vierte je einem Computerspieler "
                                          "mit seiner Kreatur."), 0xE02020},
    {TypeKey::Feld, u"Feld", u"" QT_TRANSLATE_NOOP("ObjectKinds", "Feld"), kBuildings, AbodeKind::Field, kField,
     u"" QT_TRANSLATE_NOOP("ObjectKinds", "Ein Feld, das zu einem Dorfzentrum gehört: Darauf wächst das Getreide des "
                                          "Dorfes."), 0xE8D040},
    {TypeKey::Lager, u"Lager", u"" QT_TRANSLATE_NOOP("ObjectKinds", "Lager"),
     kBuildings, StockKind::StoragePit, kStoragePit,
     u"" QT_TRANSLATE_NOOP("ObjectKinds", "Ein Lager eines Dorfes: Es hält zu Beginn des Spieles die eingetragene "
                                          "Menge Holz und Nahrung bereit."), 0x8B5A2B},
    {TypeKey::DorfZ, u"DorfZ", u"" QT_TRANSLATE_NOOP("ObjectKinds", "Dorfzentrum"),
     kBuildings, VillageCentreWindow{}, kVillageCentre,
     u"" QT_TRANSLATE_NOOP("ObjectKinds", "Das Zentrum eines Dorfes: Besitzer, Stamm, sechs Zauber und der Glaube "
                                          "jedes Spielers an das Dorf."), 0xFF8C00},
    {TypeKey::Friedhof, u"Friedhof", u"" QT_TRANSLATE_NOOP("ObjectKinds", "Friedhof"),
     kBuildings, AbodeKind::Graveyard, kGraveyard,
     u"" QT_TRANSLATE_NOOP("ObjectKinds", "Ein Friedhof, der zu einem Dorfzentrum gehört."), 0x7E3FA0},
    {TypeKey::Werkstatt, u"Werkstatt", u"" QT_TRANSLATE_NOOP("ObjectKinds", "Werkstatt"),
     kBuildings, StockKind::Workshop, kWorkshop,
     u"" QT_TRANSLATE_NOOP("ObjectKinds", "Eine Werkstatt eines Dorfes: Sie hält zu Beginn des Spieles die "
                                          "eingetragene Menge Holz und Gerüste bereit."), 0x2AA198},
    {TypeKey::Huette, u"Hütte", u"" QT_TRANSLATE_NOOP("ObjectKinds", "Hütte"),
     kBuildings, AbodeKind::Hut, kHut,
     u"" QT_TRANSLATE_NOOP("ObjectKinds", "Eine Hütte eines Dorfes für zwei Bewohner."), 0xF0A0A0},
    {TypeKey::GrHuette, u"GrHütte", u"" QT_TRANSLATE_NOOP("ObjectKinds", "Große Hütte"),
     kBuildings, AbodeKind::BigHut, kBigHut,
     u"" QT_TRANSLATE_NOOP("ObjectKinds", "Eine große Hütte eines Dorfes für fünf Bewohner."), 0xD0406A},
    // The wonder dispenser's stored statement is not written to the script.
    {TypeKey::WSpender, u"WSpender", u"" QT_TRANSLATE_NOOP("ObjectKinds", "Wunderspender"),
     kBuildings, WonderDispenserWindow{}, {},
     u"" QT_TRANSLATE_NOOP("ObjectKinds", "Ein Wunderspender eines Dorfes: Er gibt einen Zauber aus und lädt sich "
                                          "danach wieder auf. Seine Anweisung wird noch nicht ins Skript geschrieben."),
     0x30D0F0},
    {TypeKey::WWunder, u"WWunder", u"" QT_TRANSLATE_NOOP("ObjectKinds", "Weltwunder"),
     kBuildings, AbodeKind::Wonder, kWonder,
     u"" QT_TRANSLATE_NOOP("ObjectKinds", "Das Weltwunder eines Dorfes."), 0xFFFFFF},
    // Animals and creches hang below the buildings although they are none.
    {TypeKey::Tier, u"Tier", u"" QT_TRANSLATE_NOOP("ObjectKinds", "Tier"), kBuildings, NoEditor{}, {},
     u"" QT_TRANSLATE_NOOP("ObjectKinds", "Ein Tier. Noch nicht verfügbar: Das Objekt wird nach dem Setzen mit einem "
                                          "Hinweis wieder entfernt."), 0xA0E060},
    {TypeKey::KGarten, u"KGarten", u"" QT_TRANSLATE_NOOP("ObjectKinds", "Kindergarten"),
     kBuildings, AbodeKind::Creche, kCreche,
     u"" QT_TRANSLATE_NOOP("ObjectKinds", "Der Kindergarten eines Dorfes."), 0x4060FF},
    {TypeKey::DorfB, u"DorfB", u"" QT_TRANSLATE_NOOP("ObjectKinds", "Dorfbewohner"),
     kBuildings, VillagerWindow{}, kVillager,
     u"" QT_TRANSLATE_NOOP("ObjectKinds", "Ein Dorfbewohner mit Stamm, Beruf und Alter, der in einer Hütte wohnt."),
     0xFFE0B0},
}};

// Row i must hold TypeKey(i) for objectKind's direct indexing, so a row out of order stops the
// build.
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
    // The key's numeric value is the row, with no range check.
    return kKinds[std::size_t(type)];
}

TypeKey typeOfEditor(const KindEditor& editor)
{
    // Whole variants are compared: the same alternative and, within a family enum, the same
    // member, so AbodeKind::Hut gives Huette and NoEditor gives Tier.
    const auto kind = std::find_if(kKinds.begin(), kKinds.end(),
                                   [&](const ObjectKind& candidate) { return candidate.editor == editor; });
    // Every alternative, and every named member of the three family enums, has a row above, so a
    // named window is found.
    Q_ASSERT(kind != kKinds.end());
    return kind->type;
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
    // Groups are searched first, then kinds, then tools. No key occurs in two of these tables, so
    // each key has a single tip.
    for (const PaletteGroup& group : kGroups) {
        if (group.key == key)
            return kindText(group.tip);
    }
    for (const ObjectKind& kind : kKinds) {
        if (kind.key == key)
            return kindText(kind.tip);
    }
    for (const PaletteTool& tool : kTools) {
        if (tool.key == key)
            return kindText(tool.tip);
    }
    // An unknown key, the empty one included, gives an empty text.
    return {};
}

QString kindText(QStringView text)
{
    // translate reads UTF-8 source text. The QByteArray from toUtf8 lives until the call returns,
    // and a text without a translation comes back unchanged, so German is the fallback.
    return QCoreApplication::translate("ObjectKinds", text.toUtf8().constData());
}
