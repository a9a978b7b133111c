#pragma once

#include "model/ObjectTable.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// Editors attach a building to a village centre chosen from a list of entries made
// from the village centre counter: "Dorfzentrum" and the number text of N.

enum class CentreEntryStyle {
    OneBlank,  // "Dorfzentrum 1": huts, big huts, fields, graveyards, wonder dispensers
    TwoBlanks, // "Dorfzentrum  1": storage pits, workshops, villagers
};

// The entry of centre N: "Dorfzentrum" and the number text of N.
QString centreEntry(double number, CentreEntryStyle style);
// One entry for each N from 1 to `count`, deleted centres included.
QStringList centreEntries(int count, CentreEntryStyle style);

// The number after the twelfth character of a chosen text; none when nothing after it
// reads as a number.
std::optional<double> centreNumber(QStringView text);

// The object name that an entry stands for: its first four characters, the fifth in
// upper case, a blank and the text from the thirteenth character ("Dorfzentrum 7" gives
// "DorfZ 7").
QString centreName(QStringView text);

// The position of the last record named exactly `name`; 0 when there is none.
int lastIndexNamed(const ObjectTable& table, QStringView name);
