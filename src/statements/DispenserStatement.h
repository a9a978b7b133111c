#pragma once

#include "statements/Confirmation.h"

#include <QString>
#include <optional>

class ObjectTable;
class MapEntries;

// The texts of the wonder dispenser editor's boxes, as shown.
struct DispenserTexts {
    QString spell;
    QString centre; // "Dorfzentrum 3": the village centre the dispenser belongs to
    QString rechargeTime;
};

// What the dispenser editor remembers from its last stored confirmation, shared by all
// wonder dispensers.
struct DispenserMemory {
    QString spellCode;   // kept when the spell text names no spell
    int centreIndex = 0; // record of the chosen village centre; kept when the name matches none
    int digitCount = 0;  // characters of the centre text after its twelfth

    bool operator==(const DispenserMemory&) const = default;
};

// The batch for the dispenser's section, or a refusal, and the memory as it becomes
// once that batch is stored.
struct DispenserConfirmation : Confirmation {
    DispenserMemory memory;
};

// The village-centre text last confirmed for the dispenser named `section`.
QString readDispenserCentre(const MapEntries& entries, const QString& section);

// Composes the creation statement of the dispenser named `section` at game position
// (gameX, gameZ). The tribe is read from the chosen village centre's section in `store`.
// Refused when the centre text carries no number after its twelfth character, or when
// its centre matches no record and none has matched before.
DispenserConfirmation confirmDispenser(const DispenserTexts& texts, const DispenserMemory& before,
                                       const QString& section, float gameX, float gameZ,
                                       const ObjectTable& objects, const MapEntries& entries);
// The same once the centre is looked for: `found` is the record the centre text names (0
// for none), `tribe` the tribe code of the centre chosen (the found one, else the one
// remembered), none when that centre is not placed.
DispenserConfirmation dispenserConfirmation(const DispenserTexts& texts, const DispenserMemory& before,
                                            const QString& section, int found, const std::optional<QString>& tribe,
                                            float gameX, float gameZ);
