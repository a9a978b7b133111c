#pragma once

#include "document/MapContent.h"
#include "document/MapEntries.h"

#include <vector>

// What pasting copied objects adds to a map: records appended in the copies' order under
// the next free names of their kinds, and the entries of their sections.
struct PastedObjects {
    std::vector<PlacedObject> records; // in picture pixels, named as the table will name them
    EntryChanges entries;
};
