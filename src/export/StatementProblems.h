#pragma once

#include "export/BoxChecks.h"

#include <QString>
#include <QStringView>
#include <functional>
#include <optional>
#include <vector>

class MapEntries;
class NameIndex;
class ObjectTable;

// What the map check would say of the statements a property form composes, once they are
// stored: each line read by the check's line rule, each problem with the argument it is
// about, so the form frames the box that argument comes from.
struct StatementProblem {
    BoxProblem problem;
    int argument; // from 0; -1 for the line as a whole
};

// Where the form's statements would stand in the script.
struct StatementPlace {
    // "Zeile 24 des Skripts" for the statement of that number in the list; asked only when
    // it has a problem.
    std::function<QString(std::size_t)> where;
    // Whether the script makes `town` before the form's statements.
    std::function<bool(qint64)> hasTown;
    // Said instead of a town the script does not make, when the building's village
    // centre is gone; empty for none.
    QString goneCentre = {};
};

// The problems of `statements`, an object's lines in the order the script holds them.
// Each statement's problems are in the order the check finds them.
std::vector<std::vector<StatementProblem>> statementProblems(const std::vector<QStringView>& statements,
                                                             const StatementPlace& place);

// Whether the script makes `town` in its block of village centres: the village centre of
// that town exists and was confirmed.
bool scriptMakesTown(const ObjectTable& objects, const NameIndex& names, const MapEntries& entries, qint64 town);

// Of several problems of one box, the one the check lists first: errors before warnings.
std::optional<BoxProblem> firstListed(const std::vector<BoxProblem>& problems);

// The map options' name and start message as typed, with the landscape chosen: what the
// check would say of each once they are confirmed.
struct MapTextProblems {
    std::optional<BoxProblem> name;
    std::optional<BoxProblem> message;
};
MapTextProblems mapTextProblems(const QString& landscape, const QString& name, const QString& message);

// What the check says of a map text (`key` "name" or "message") that cannot stand in the
// script: "Der Kartenname enthält …".
QString mapTextSentence(const QString& key, const QString& what);
