#pragma once

#include "model/ObjectTable.h"

#include <QPoint>
#include <QSize>
#include <optional>

// Bringing a chosen object before the user, as if it had been found on the map.

// The scroll values (h, v) under which a view of `view` pixels shows the 15 x 15 picture
// at picture pixels (pictureX, pictureY): `scroll` when it shows it already, otherwise the
// values that bring it to the middle of the view, as near as the landscape allows.
QPoint scrollShowing(float pictureX, float pictureY, QSize view, QPoint scroll);

// A map-view point at which the first-hit scan finds the record at `index`: inside its hit
// box where no earlier record's box lies. Failing that, a point beside the box where no
// record's box lies, so the scan keeps the current object. None when neither exists.
std::optional<QPoint> pointOpening(const ObjectTable& objects, int index);
