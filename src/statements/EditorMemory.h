#pragma once

#include "document/CarriedValues.h"
#include "statements/CitadelStatements.h"
#include "statements/DispenserStatement.h"
#include "statements/TownStatements.h"
#include "statements/VillagerStatement.h"

// The memories of the editors as the map carries them, under names like "town.tribeCode".
// A value the map does not hold starts as the window's start value.

TownMemory townMemory(const CarriedValues& values);
CarriedValues carried(const TownMemory& memory);

CitadelMemory citadelMemory(const CarriedValues& values);
CarriedValues carried(const CitadelMemory& memory);

VillagerMemory villagerMemory(const CarriedValues& values);
CarriedValues carried(const VillagerMemory& memory);

DispenserMemory dispenserMemory(const CarriedValues& values);
CarriedValues carried(const DispenserMemory& memory);

// The spell and recharge time the wonder dispenser window shows: as last confirmed for
// any dispenser, "keiner" and "600" before.
QString dispenserSpellText(const CarriedValues& values);
QString dispenserRechargeTime(const CarriedValues& values);

// Texts that windows show again without storing them: the wonder dispenser's spell and
// recharge time, the villager's age, the map options as last confirmed.
namespace carriedText {
inline const QString kDispenserSpell = QStringLiteral("dispenser.spellText");
inline const QString kDispenserRecharge = QStringLiteral("dispenser.rechargeTime");
inline const QString kVillagerAge = QStringLiteral("villager.age");
// "mapOptions." and the name of the box ("name_karte", "FIRE", ...).
QString mapOptionsBox(const QString& boxName);
} // namespace carriedText
