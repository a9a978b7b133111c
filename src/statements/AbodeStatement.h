#pragma once

#include "model/KindEditor.h"
#include "statements/Confirmation.h"

#include <QString>

class ObjectTable;
class MapEntries;

// The hut, big hut, graveyard, field, world wonder and creche editors: one family that
// attaches a building to a village centre, told apart by this table (AbodeKind).

struct AbodeTraits {
    QString windowName;
    QString caption;
    QString warning;    // the inhabitant limit; empty where the window shows none
    QString typeSuffix; // follows the centre's tribe code; empty for the field
    // Refused for a centre without a tribe the game knows: "_ABODE_WONDER" alone names
    // no building. Huts and the others keep writing the bare suffix then.
    bool needsGameTribe;
};

const AbodeTraits& abodeTraits(AbodeKind kind);

// "CREATE_ABODE(town, "x,z", "type", 0, 1000,wood,food)": amounts are number texts.
QString abodeStatement(const QString& town, float gameX, float gameZ, const QString& typeArgument,
                       const QString& wood, const QString& food);

// The town of the N-th village centre, as statements write it: N - 1 in plain decimal.
QString townText(double centreNumber);

// Writes "homezeile" and "c1". Refused when the centre text has no number after its
// twelfth character, and, except for a field, when it names no placed village centre:
// the statement would carry a tribe code belonging to no choice of this confirmation.
// A wonder or creche is also refused when that centre has no tribe the game knows.
Confirmation confirmAbode(AbodeKind kind, const QString& section, const QString& centreText, float gameX,
                          float gameZ, const ObjectTable& objects, const MapEntries& entries);
// The same once the centre's tribe code is known (a field has none): the map is not
// looked at, so a stored statement can be made again as it was.
Confirmation abodeConfirmation(AbodeKind kind, const QString& section, const QString& centreText,
                               const QString& tribe, float gameX, float gameZ);
