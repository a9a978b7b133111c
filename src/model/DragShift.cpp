/*
 * Limits a drag shift by the bounding box of the dragged objects' picture positions.
 */
#include "model/DragShift.h"

#include "model/Coordinates.h"

#include <algorithm>
#include <cmath>

QPoint shiftKeptOnPicture(const SharedState& state, const std::vector<int>& indices, QPoint shift)
{
    if (indices.empty())
        return {};
    float left = state.pictureX(indices.front());
    float top = state.pictureY(indices.front());
    float right = left;
    float bottom = top;
    for (const int index : indices) {
        left = std::min(left, state.pictureX(index));
        top = std::min(top, state.pictureY(index));
        right = std::max(right, state.pictureX(index));
        bottom = std::max(bottom, state.pictureY(index));
    }
    // Allows shifts from -low up to size - 15 - high. An object already past an edge widens that
    // bound to 0, so it may stay but not go further. With left 10 and right 1600 on width 1676, x
    // is clamped to -10 … 61.
    const auto cut = [](int wanted, float low, float high, int size) {
        const int lowest = int(std::ceil(std::min(0.0f, -low)));
        const int highest = int(std::floor(std::max(0.0f, float(size - 15) - high)));
        return std::clamp(wanted, lowest, std::max(lowest, highest));
    };
    return {cut(shift.x(), left, right, kPictureWidth), cut(shift.y(), top, bottom, kPictureHeight)};
}
