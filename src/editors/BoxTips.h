#pragma once

#include <QString>

// The tooltips of the editors' boxes: what the value does in the game, and in which unit.
namespace boxTip {

// A village centre chosen from "Dorfzentrum 1", "Dorfzentrum 2", …, for a building of it.
extern const QString centre;
extern const QString creature;
extern const QString wood;
extern const QString food;
extern const QString scaffolds;
extern const QString owner;
extern const QString villageTribe;
extern const QString villageSpell;
QString belief(int player);
extern const QString villagerTribe;
extern const QString profession;
extern const QString age;
extern const QString villagerCentre;
extern const QString hut;
extern const QString dispenserSpell;
extern const QString rechargeTime;
extern const QString sceneryKind;
extern const QString scenerySize;
extern const QString sceneryRotation;
extern const QString mapName;
extern const QString startMessage;
// `spell`: the German name of a one-way spell, as its label shows it.
QString chance(const QString& spell);

} // namespace boxTip
