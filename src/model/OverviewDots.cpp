/*
 * Counts, for each cell of a coarse grid over the landscape picture, how many objects of each kind
 * stand there, and remembers per record index the cell and kind it last counted. put first takes
 * the old count away and then adds the new one, so moving, retyping or removing an object touches
 * only its old and new cells. cellOf turns a picture corner into a cell, kindAt reads one cell
 * through the layers, and clear resets both vectors.
 */
#include "model/OverviewDots.h"

#include <cmath>

OverviewDots::OverviewDots() : counts_(std::size_t(kColumns) * kRows) {}

// Example with kScale 8: corner (100.4, 30) gives the middle (107, 37), which lies in cell (13,
// 4).
std::optional<QPoint> OverviewDots::cellOf(QPointF corner)
{
    // The middle of the 15 x 15 picture.
    const double x = std::floor(corner.x() + 7);
    const double y = std::floor(corner.y() + 7);
    // The middle is tested, not the corner, so a picture that hangs partly off the edge still
    // counts when its middle lies on the picture.
    if (x < 0 || y < 0 || x >= kPictureWidth || y >= kPictureHeight)
        return std::nullopt;
    return QPoint(int(x) / kScale, int(y) / kScale);
}

void OverviewDots::clear()
{
    places_.clear();
    std::fill(counts_.begin(), counts_.end(), std::array<quint16, kTypeKeyCount>{});
}

std::optional<QPoint> OverviewDots::put(int index, TypeKey type, std::optional<QPoint> cell)
{
    // Grows the places so that a first put for a new index finds a Place with cell -1, which
    // counts nothing. The index must be at least 1.
    if (std::size_t(index) > places_.size())
        places_.resize(std::size_t(index));
    Place& place = places_[std::size_t(index - 1)];
    std::optional<QPoint> left;
    // The old count is taken away under the old type, so a kind change within the same cell is
    // counted correctly.
    if (place.cell >= 0) {
        --counts_[std::size_t(place.cell)][std::size_t(place.type)];
        left = QPoint(place.cell % kColumns, place.cell / kColumns);
    }
    place.type = type;
    // Cells are stored row-major; none becomes -1 and is counted nowhere.
    place.cell = cell ? cell->y() * kColumns + cell->x() : -1;
    if (place.cell >= 0)
        ++counts_[std::size_t(place.cell)][std::size_t(type)];
    return left;
}

std::optional<TypeKey> OverviewDots::kindAt(QPoint cell, const KindLayers& layers) const
{
    // The cell must lie inside the kColumns x kRows grid, because the index is not checked.
    const auto& counts = counts_[std::size_t(cell.y() * kColumns + cell.x())];
    // The lowest TypeKey value with a count above zero and not hidden wins.
    for (int type = 0; type < kTypeKeyCount; ++type) {
        if (counts[std::size_t(type)] > 0 && !layers.isHidden(TypeKey(type)))
            return TypeKey(type);
    }
    return std::nullopt;
}
