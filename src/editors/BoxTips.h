#pragma once

#include <QString>

// The tooltips of the editors' boxes: what the value does in the game, and in which unit.
namespace boxTip {

// A village centre chosen from "Dorfzentrum 1", "Dorfzentrum 2", …, for a building of it.
QString centre();
QString creature();
QString wood();
QString food();
QString scaffolds();
QString owner();
QString villageTribe();
QString villageSpell();
QString belief(int player);
QString villagerTribe();
QString profession();
QString age();
QString villagerCentre();
QString hut();
QString dispenserSpell();
QString rechargeTime();
QString sceneryKind();
QString scenerySize();
QString sceneryRotation();
QString mapName();
QString startMessage();
// `spell`: the German name of a one-way spell, as its label shows it.
QString chance(const QString& spell);

} // namespace boxTip
