/*
 * Holds one static table of palette nodes (key, type name, tooltip, placeable flag) and finds
 * nodes by key with a linear search. typeName goes from a TypeKey through its key text to the
 * node's name. paletteTip appends a note for nodes whose objects are removed again after placing.
 */
#include "model/PaletteTexts.h"

#include <array>

namespace {

// The first three nodes ("Nichts", "Geb", "Land") have no name: they place no type.
struct Node {
    const char16_t* key;
    const char16_t* name; // nullptr: no type
    const char16_t* tip;
    bool placeable = true; // false: placing one removes it again
};

// Each key is unique, so the first match found by find is the only one.
const std::array<Node, 18> kNodes = {{
    {u"Nichts", nullptr, u"Setzt nichts: So lässt sich auf die Karte klicken, ohne ein Objekt zu setzen."},
    {u"Geb", nullptr, u"Gebäude und Dorfbewohner: Aufklappen und einen Typ wählen."},
    {u"Land", nullptr, u"Bäume und Steine: Aufklappen und einen Typ wählen."},
    {u"Baum", u"Baum", u"Ein Baum der Landschaft.", false},
    {u"Stein", u"Stein", u"Ein Stein der Landschaft.", false},
    {u"Zitadelle", u"Zitadelle",
     u"Die Zitadelle eines Spielers. Jede Karte beginnt mit ihr: Die erste gehört dem menschlichen Spieler, "
     u"die zweite bis vierte je einem Computerspieler mit seiner Kreatur."},
    {u"Feld", u"Feld", u"Ein Feld, das zu einem Dorfzentrum gehört: Darauf wächst das Getreide des Dorfes."},
    {u"Lager", u"Lager",
     u"Ein Lager eines Dorfes: Es hält zu Beginn des Spieles die eingetragene Menge Holz und Nahrung bereit."},
    {u"DorfZ", u"Dorfzentrum",
     u"Das Zentrum eines Dorfes: Besitzer, Stamm, sechs Zauber und der Glaube jedes Spielers an das Dorf."},
    {u"Friedhof", u"Friedhof", u"Ein Friedhof, der zu einem Dorfzentrum gehört."},
    {u"Werkstatt", u"Werkstatt",
     u"Eine Werkstatt eines Dorfes: Sie hält zu Beginn des Spieles die eingetragene Menge Holz und Gerüste bereit."},
    {u"Hütte", u"Hütte", u"Eine Hütte eines Dorfes für zwei Bewohner."},
    {u"GrHütte", u"Große Hütte", u"Eine große Hütte eines Dorfes für fünf Bewohner."},
    {u"WSpender", u"Wunderspender",
     u"Ein Wunderspender eines Dorfes: Er gibt einen Zauber aus und lädt sich danach wieder auf. "
     u"Seine Anweisung wird noch nicht ins Skript geschrieben."},
    {u"WWunder", u"Weltwunder", u"Ein Weltwunder.", false},
    {u"Tier", u"Tier", u"Ein Tier.", false},
    {u"KGarten", u"Kindergarten", u"Ein Kindergarten eines Dorfes.", false},
    {u"DorfB", u"Dorfbewohner", u"Ein Dorfbewohner mit Stamm, Beruf und Alter, der in einer Hütte wohnt."},
}};

// Compares exactly and case-sensitively; returns nullptr when no key matches.
const Node* find(QStringView key)
{
    for (const Node& node : kNodes) {
        if (QStringView(node.key) == key)
            return &node;
    }
    return nullptr;
}

} // namespace

QString typeName(TypeKey type)
{
    // Expects typeKeyText(type) to be the key of a node that has a name.
    return QString::fromUtf16(find(typeKeyText(type))->name);
}

QString paletteTip(QStringView key)
{
    const Node* node = find(key);
    if (!node)
        return {};
    QString tip = QString::fromUtf16(node->tip);
    // For example, "Baum" gets its own tip followed by the note that it is not yet available.
    if (!node->placeable)
        tip += QStringLiteral(" Noch nicht verfügbar: Das Objekt wird nach dem Setzen mit einem Hinweis wieder entfernt.");
    return tip;
}
