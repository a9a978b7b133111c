#pragma once

#include <QString>
#include <QStringView>
#include <span>

// One box of the map options window: the chance of finding a spell as a one-way spell.
struct SpellChance {
    QStringView caption;  // the label, the German spell name
    QStringView boxName;  // the game's spell identifier
    QStringView percent;  // the design default
};

// The thirty chances in the order of storing; index i (from 1) is stored under chanceKey(i).
std::span<const SpellChance> spellChances();
// "magchance", a blank and the index.
QString chanceKey(int index);
