#pragma once

#include "store/StoreBatch.h"

class MapEntries;

#include <QString>
#include <QStringView>
#include <array>

// The texts of the village centre editor's boxes, as shown.
struct TownTexts {
    QString owner;
    QString tribe;
    std::array<QString, 6> spells;
    std::array<QString, 4> beliefs;
};

// The codes the village centre editor remembers from its last stored confirmation,
// shared by all village centres: a text that names nothing keeps the code before it.
struct TownMemory {
    QString ownerCode;
    QString tribeCode;
    std::array<QString, 6> spellCodes;

    bool operator==(const TownMemory&) const = default;
};

// One confirmation: the batch for the village centre's section, and the memory as it
// becomes once that batch is stored.
struct TownConfirmation {
    StoreBatch batch;
    TownMemory memory;
};

// Composes the town, spell, companion and belief statements of the village centre
// named `section` ("DorfZ 3") at game position (gameX, gameZ), followed by the box
// texts. A slot's level-one companion is written only for a level-2 spell.
TownConfirmation confirmTown(const TownTexts& texts, const TownMemory& before, const QString& section,
                             float gameX, float gameZ);

// The box texts last confirmed for the village centre named `section`; empty texts
// where nothing is stored.
TownTexts readTownTexts(const MapEntries& entries, const QString& section);

// The town number of a village centre by its name, the serial minus one, as a number
// text with its leading blank: " 0" for "DorfZ 1", " 9" for "DorfZ 10".
QString townNumberText(QStringView centreName);
