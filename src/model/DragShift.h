#pragma once

#include "model/SharedState.h"

#include <QPoint>
#include <vector>

// The shift (dx, dy) in picture pixels cut down so that every picture of the objects at
// `indices` stays whole on the landscape picture; objects already partly off it may not
// go further off.
QPoint shiftKeptOnPicture(const SharedState& state, const std::vector<int>& indices, QPoint shift);
