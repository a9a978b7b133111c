/*
 * Converts each editor's memory to and from the CarriedValues the map carries, with one key per
 * field under a prefix that names the editor. Each reader and its carried overload use the same
 * keys, so a memory survives the round trip. The dispenser's integers are written with
 * QString::number and read back with toInt.
 */
#include "statements/EditorMemory.h"

namespace {

QString spellKey(std::size_t slot)
{
    // The key counts slots from 1: slot 0 is stored as "town.spellCode1".
    return QStringLiteral("town.spellCode%1").arg(slot + 1);
}

} // namespace

TownMemory townMemory(const CarriedValues& values)
{
    TownMemory memory{values.value(QStringLiteral("town.ownerCode")), values.value(QStringLiteral("town.tribeCode")),
                      {}};
    // One key for each slot of TownMemory's spellCodes array.
    for (std::size_t slot = 0; slot < memory.spellCodes.size(); ++slot)
        memory.spellCodes[slot] = values.value(spellKey(slot));
    return memory;
}

CarriedValues carried(const TownMemory& memory)
{
    CarriedValues values{{QStringLiteral("town.ownerCode"), memory.ownerCode},
                         {QStringLiteral("town.tribeCode"), memory.tribeCode}};
    for (std::size_t slot = 0; slot < memory.spellCodes.size(); ++slot)
        values.insert(spellKey(slot), memory.spellCodes[slot]);
    return values;
}

CitadelMemory citadelMemory(const CarriedValues& values)
{
    return {values.value(QStringLiteral("citadel.creatureNumber")), values.value(QStringLiteral("citadel.playerText"))};
}

CarriedValues carried(const CitadelMemory& memory)
{
    return {{QStringLiteral("citadel.creatureNumber"), memory.creatureNumber},
            {QStringLiteral("citadel.playerText"), memory.playerText}};
}

VillagerMemory villagerMemory(const CarriedValues& values)
{
    return {values.value(QStringLiteral("villager.tribeCode")), values.value(QStringLiteral("villager.villagerType"))};
}

CarriedValues carried(const VillagerMemory& memory)
{
    return {{QStringLiteral("villager.tribeCode"), memory.tribeCode},
            {QStringLiteral("villager.villagerType"), memory.villagerType}};
}

DispenserMemory dispenserMemory(const CarriedValues& values)
{
    // A text that is not a number reads as 0 through toInt, which is also the field's start value.
    return {values.value(QStringLiteral("dispenser.spellCode")),
            values.value(QStringLiteral("dispenser.centreIndex")).toInt(),
            values.value(QStringLiteral("dispenser.digitCount")).toInt()};
}

CarriedValues carried(const DispenserMemory& memory)
{
    return {{QStringLiteral("dispenser.spellCode"), memory.spellCode},
            {QStringLiteral("dispenser.centreIndex"), QString::number(memory.centreIndex)},
            {QStringLiteral("dispenser.digitCount"), QString::number(memory.digitCount)}};
}

QString carriedText::mapOptionsBox(const QString& boxName)
{
    return QStringLiteral("mapOptions.") + boxName;
}

QString dispenserSpellText(const CarriedValues& values)
{
    // Shows "keiner" until a dispenser's spell text has been carried.
    return values.value(carriedText::kDispenserSpell, QStringLiteral("keiner"));
}

QString dispenserRechargeTime(const CarriedValues& values)
{
    // The recharge time shows "600" until one has been carried.
    return values.value(carriedText::kDispenserRecharge, QStringLiteral("600"));
}
