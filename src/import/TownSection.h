#pragma once

#include "import/PositionReading.h"
#include "import/ScriptItem.h"
#include "statements/TownStatements.h"

#include <functional>
#include <vector>

// A village centre's lines as the town section writer writes them: the town statement,
// the six spell slots (each spell after its lower levels) and the belief statements of
// players 1 to 4, all of one town.
struct TownSection {
    int serial = 0; // the centre's: its town number plus one
    PositionReading position;
    TownTexts texts;
    // The codes the statements show, which the editor remembered after its confirmation:
    // a box text that names nothing takes them from there.
    TownMemory memory;
    std::vector<const ScriptItem*> lines; // in the order the writer writes them
};

// The non-empty lines from a CREATE_TOWN line on: item(0) is that line; nullptr past the
// last. The lines stay where they are while the section is used.
using ScriptItems = std::function<const ScriptItem*(std::size_t)>;

// The section that begins with item(0), a CREATE_TOWN line; none when the lines that
// follow are not a whole section of that town.
std::optional<TownSection> readTownSection(const ScriptItems& item);

// Whether the village centre editor's confirmation `batch` writes the section's lines again.
bool writesAgain(const TownSection& section, const StoreBatch& batch);
