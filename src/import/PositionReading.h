#pragma once

#include "model/Coordinates.h"

#include <QStringView>
#include <optional>

// A point of the map in picture pixels, as the table keeps records.
struct PicturePoint {
    float x = 0;
    float y = 0;

    bool operator==(const PicturePoint&) const = default;
};

// A position argument read back ("1754.28,3191.23", without the quotes): the pixel whose
// game coordinates give these texts again. When no pixel does (a hand-edited value), the
// nearest one, and `exact` is false.
struct PositionReading {
    PicturePoint point;
    bool exact = true;
};

// None when the text is not two numbers separated by a comma.
std::optional<PositionReading> readPosition(QStringView position);

// Where a picture point is in the game, as the editors compute it.
GamePoint gamePoint(PicturePoint point);
