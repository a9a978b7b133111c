#pragma once

#include "model/Coordinates.h"
#include "model/KindLayers.h"
#include "model/TypeKey.h"

#include <QPoint>
#include <array>
#include <optional>
#include <vector>

// The dots of the overview: which kinds stand in each cell of a coarse grid over the
// landscape picture. It follows the objects one at a time, so that a change touches the
// cells of that object only.
class OverviewDots {
public:
    static constexpr int kScale = 8; // picture pixels a cell spans across and down
    static constexpr int kColumns = (kPictureWidth + kScale - 1) / kScale;
    static constexpr int kRows = (kPictureHeight + kScale - 1) / kScale;

    OverviewDots();

    // The cell of the middle of a picture whose top-left corner is at picture pixel `corner`;
    // none off the landscape picture.
    static std::optional<QPoint> cellOf(QPointF corner);

    // Forgets every object.
    void clear();
    // The object at `index` (1-based) is a `type` standing in `cell`, or in none (deleted,
    // off the picture, gone). Returns the cell it left, if it left one.
    std::optional<QPoint> put(int index, TypeKey type, std::optional<QPoint> cell);

    // The kind whose dot the cell shows: the first in palette order that has an object there
    // and that `layers` does not hide; none for an empty cell.
    std::optional<TypeKey> kindAt(QPoint cell, const KindLayers& layers) const;

private:
    struct Place {
        int cell = -1; // row * kColumns + column; -1 for none
        TypeKey type = TypeKey::Baum;
    };
    std::vector<Place> places_; // by index - 1
    std::vector<std::array<quint16, kTypeKeyCount>> counts_;
};
