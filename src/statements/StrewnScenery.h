#pragma once

#include "document/MapDocument.h"
#include "model/StrewBrush.h"
#include "statements/SceneryStatement.h"

#include <vector>

// What the brush strews: trees or rocks, and how.
struct BrushChoice {
    SceneryKind kind = SceneryKind::Tree;
    StrewSettings settings;
};

// The brush's trees or rocks, each confirmed as its window's OK would confirm it with the
// brush's kind, size and rotation in the boxes.
std::vector<ConfirmedObject> strewnScenery(SceneryKind kind, const std::vector<StrewnObject>& strewn);
