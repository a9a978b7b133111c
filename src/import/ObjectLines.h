#pragma once

#include "import/PositionReading.h"
#include "import/ScriptItem.h"
#include "model/TypeKey.h"
#include "statements/Confirmation.h"

#include <QString>
#include <QStringView>
#include <functional>
#include <optional>

// The lines that make one object each and need nothing else of the script: the buildings
// of a village (CREATE_ABODE, CREATE_NEW_TOWN_FIELD), trees (CREATE_TREE) and rocks
// (CREATE_MOBILESTATIC), the statements of the kinds whose windows are of the abode, stock
// and scenery families, found by the names the kinds table gives them.
struct ObjectLine {
    TypeKey type;
    PositionReading position;
    std::size_t positionArgument; // where the line holds the object's position
    // The confirmation of the object's editor with the box texts that give the line again,
    // for the object named `section` at game position (gameX, gameZ). It puts the line's
    // statement under the key the kinds table names.
    std::function<Confirmation(const QString& section, float gameX, float gameZ)> confirm;
};

// None when the line is none of these or holds what no editor writes into it.
std::optional<ObjectLine> readObjectLine(const ScriptItem& item);

// The text a box shows for a number that a statement holds converted: the shortest
// decimal (with a comma, as the boxes are typed) whose conversion `converted` gives the
// value of `wanted`; none when no such text is found near `estimate`.
std::optional<QString> boxNumber(double estimate, QStringView wanted, const std::function<QString(double)>& converted);
