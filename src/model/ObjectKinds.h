#pragma once

#include "model/KindEditor.h"
#include "model/TypeKey.h"

#include <QString>
#include <QtGlobal>
#include <QStringView>
#include <array>
#include <span>

// The blocks of object statements in the script, in the order the file holds them.
enum class ScriptBlock {
    Towns, // the village centre sections, written by the town section writer
    StoragePits,
    Creatures,
    // The computer-player lines stand here, before the citadels.
    Citadels,
    Huts,
    BigHuts,
    Villagers,
    Fields,
    Workshops,
    Graveyards,
    Wonders,
    Creches,
    Trees,
    Rocks,
};
inline constexpr int kScriptBlockCount = int(ScriptBlock::Rocks) + 1;

// A stored statement of an object: the key of its section that holds it, its name in the
// script, by which the import finds the reading of the kind's window, the block of the
// script that takes it, and which of its arguments (from 0) hold the object's own
// position and the position of the hut it lives in; -1 for none. A moved object's
// statement gets its current position there.
struct KindStatement {
    QStringView key;
    QStringView name;
    ScriptBlock block;
    int position = -1;
    int hutPosition = -1;
};

// What the program knows of one kind of object, from the palette to the script.
struct ObjectKind {
    TypeKey type;
    QStringView key;           // in object names, the palette and the store: "GrHütte"
    QStringView name;          // the palette's text: "Große Hütte"
    QStringView paletteParent; // the key of the palette node it hangs below; its picture is its key's
    KindEditor editor;
    // The statements the script writer copies, each from its key into its block. A
    // village centre names its town statement; its other lines are the town section's.
    std::span<const KindStatement> statements;
    QStringView tip; // the palette's tooltip: what the object is in the game
    quint32 colour;  // 0xRRGGBB: its dot in the overview, told apart from every other kind's
};

// Every kind, in palette order, which is also the order of TypeKey.
const std::array<ObjectKind, kTypeKeyCount>& objectKinds();
const ObjectKind& objectKind(TypeKey type);
// The type of the kind whose window is `editor`: a family's member names one
// (SceneryKind::Tree gives Baum).
TypeKey typeOfEditor(const KindEditor& editor);

// The palette's top-level nodes, added before the kinds: "Nichts", which places nothing,
// and the two groups the kinds hang below.
struct PaletteGroup {
    QStringView key;
    QStringView name;
    QStringView picture; // empty: none
    QStringView tip;
};
const std::array<PaletteGroup, 3>& paletteGroups();

// The palette's tools, added after the kinds below their group; they place nothing by a
// click. "Streuen": the brush that strews trees and rocks by dragging.
struct PaletteTool {
    QStringView key;
    QStringView name;
    QStringView paletteParent;
    QStringView picture;
    QStringView tip;
};
inline constexpr QStringView kStrewToolKey = u"Streuen";
const std::array<PaletteTool, 1>& paletteTools();

// A name or tip of the tables above in the language of the run; keys are never translated.
QString kindText(QStringView text);

// The tooltip of a palette node, by its key: what the chosen entry places and what the
// object is in the game. Empty for a key that is no node's.
QString paletteTip(QStringView key);
