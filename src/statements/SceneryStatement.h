#pragma once

#include "model/KindEditor.h"
#include "statements/Confirmation.h"

#include <QString>

class MapEntries;
class NameTable;

// The tree and rock editors: a pair that differs only as this table says (SceneryKind).

// How a statement holds a number the user types in degrees or percent: its text there,
// and the statement's number for one radian or one percent, by which the import reads it back.
struct SceneryNumber {
    QString (*text)(double typed);
    double perUnit;
};

struct SceneryTraits {
    QString windowName;
    QString caption;
    const NameTable& (*kinds)(); // German names and the game's numbers of the kinds
    // The statement up to the position: then come the position ("x,z" with its quotes),
    // the game's kind number, the rotation and the size.
    QString opening;
    SceneryNumber rotation; // per radian
    SceneryNumber size;     // per percent
};

const SceneryTraits& sceneryTraits(SceneryKind kind);

// The texts of the window's boxes, stored under the same names.
struct SceneryBoxes {
    QString kind;     // art
    QString size;     // groesse, percent
    QString rotation; // drehung, degrees

    bool operator==(const SceneryBoxes&) const = default;
};

// What the boxes show for an object: its stored texts, or, for one never confirmed, the
// first kind of the list at normal size, unturned ("100" and "0").
SceneryBoxes storedSceneryBoxes(SceneryKind kind, const MapEntries& entries, const QString& section);

// Writes "Zeile", "art", "groesse" and "drehung". Refused when the kind is none of the
// list, when size or rotation is no number, and when the size is outside 10 to 500
// percent: the game draws nothing sensible then.
Confirmation confirmScenery(SceneryKind kind, const QString& section, const SceneryBoxes& boxes, float gameX,
                            float gameZ);
