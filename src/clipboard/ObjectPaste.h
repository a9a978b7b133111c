#pragma once

#include "clipboard/ObjectClipboard.h"
#include "document/PastedObjects.h"

#include <QPoint>
#include <QString>
#include <optional>
#include <vector>

class MapDocument;

// The shift that brings the top-left corner of the copies' group to `point` (picture pixels).
QPoint shiftTo(const CopiedObjects& copies, QPoint point);

// The copies shifted by `shift` picture pixels, cut down so they stay on the landscape
// picture. Each carries its original's entries; references to objects among the copies
// (a building's village centre, a villager's hut) name the copies, others stay. A copy
// whose original was confirmed gets its statements composed again for its name and place
// as its property window would compose them with the map as it is; one whose window would
// refuse keeps the statements it carries and counts as moved, so the script names its
// place. None when the map has no room for them.
std::optional<PastedObjects> pastedObjects(const MapDocument& document, const CopiedObjects& copies, QPoint shift);
