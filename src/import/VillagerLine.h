#pragma once

#include "import/PositionReading.h"
#include "import/ScriptItem.h"
#include "statements/VillagerStatement.h"

#include <optional>

// CREATE_VILLAGER_POS("hut x,z", "x,z", "type", age): a villager and where its hut stands.
struct VillagerLine {
    PositionReading hut;
    PositionReading villager;
    QString type; // empty when the editor never had a profession to remember
    int age = 0;
};
std::optional<VillagerLine> readVillager(const ScriptItem& item);

// The villager editor's confirmation that writes the line again, for the villager named
// `section`, living in the hut of entry `hut` ("Hütte  3") of the centre of entry `centre`.
// `before` is what the editor remembered until then; the line shows some of it.
std::optional<VillagerConfirmation> confirmVillagerLine(const VillagerLine& line, const ScriptItem& item,
                                                        const QString& section, const QString& hut,
                                                        const QString& centre, const VillagerMemory& before);
