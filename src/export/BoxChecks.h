#pragma once

#include "script/MapProblem.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

class NameIndex;
class ObjectTable;

// The map check's rules for single boxes. The check reads the stored texts with them and
// the property forms the texts being typed, so a form frames a box for exactly what the
// check would report once it is confirmed.
struct BoxProblem {
    MapProblem::Severity severity;
    QString text; // the check's German sentence
};

// A number typed with a decimal comma outside a quoted text: "2,5".
bool hasDecimalComma(QByteArrayView text);

// A village centre's belief in `player` (1 to 4), as typed.
std::optional<BoxProblem> beliefProblem(int player, QStringView typed);
// A village centre's spell `slot` (1 to 6) as typed, with the statement its slot gets.
std::optional<BoxProblem> villageSpellProblem(int slot, QStringView typed, QStringView statement);
// A citadel's creature as typed, with the creature statement it gets.
std::optional<BoxProblem> creatureProblem(QStringView typed, QStringView statement);
// The village centre box of a building or villager. A building's statement then names a
// town the script never makes (an error); a villager's names none, so only its hut counts
// (a warning).
std::optional<BoxProblem> centreProblem(const ObjectTable& objects, const NameIndex& names, QStringView chosen,
                                        bool villager);
// A villager's hut box.
std::optional<BoxProblem> hutProblem(const ObjectTable& objects, const NameIndex& names, QStringView typed);
