#pragma once

#include "model/Coordinates.h"
#include "statements/Confirmation.h"

#include <QString>
#include <QStringList>

class ObjectTable;
class SharedState;

// The huts a villager may live in: "Hütte " and the number text of N, for N from 1 to
// `count` ("Hütte  1", two blanks). Big huts are not offered.
QStringList hutEntries(int count);
// The entry of hut N.
QString hutEntry(int number);

// The hut a villager's hut text names, by its exact name with any number of blanks
// between word and number ("Hütte  3" and "Hütte 3" name "Hütte 3"): the last record of
// that name, 0 for none.
int chosenHut(const ObjectTable& objects, QStringView hutText);
// The exact name that a villager's hut text names ("Hütte 3"); empty when it names none.
QString chosenHutName(QStringView hutText);

// The age a villager's window shows: its stored age within 0 to 100 years; for one never
// confirmed, `lastAge`, the age confirmed last.
int villagerAge(QStringView stored, int lastAge);

// Why a villager's hut text is refused: it names no placed hut.
QString hutRefusal(const QString& hutText);

// Kept from the last stored confirmation for a tribe or profession text outside its
// table.
struct VillagerMemory {
    QString tribeCode;
    QString villagerType;
};

// The texts and the age chosen in the window.
struct VillagerChoice {
    QString centre;     // Combo1: stored only
    QString hut;        // Combo2
    QString tribe;      // stamm
    QString profession; // beruf
    int age = 0;        // Slider1
};

struct VillagerConfirmation : Confirmation {
    VillagerMemory memory; // what the window remembers once the batch is stored
};

// Writes "menschzeile", "c1", "c2", "stamm", "alter" and "beruf". Refused when the hut
// text names no placed hut: the statement would carry another villager's hut.
VillagerConfirmation confirmVillager(int villager, const VillagerChoice& choice, const SharedState& state,
                                     const VillagerMemory& before);

// The same once the hut is found, for the villager named `section`: the table is not
// looked at, so a stored statement can be made again as it was.
VillagerConfirmation villagerConfirmation(const QString& section, const VillagerChoice& choice, GamePoint hut,
                                          GamePoint villager, const VillagerMemory& before);
