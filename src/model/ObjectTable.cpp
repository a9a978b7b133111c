/*
 * Stores records at positions counted from 1 and files each one by its corner in a grid of
 * 16-pixel cells: a hash keyed by packed cell numbers, each cell a sorted list of positions.
 * Moving a record takes it out of its cell before the coordinates change and files it again
 * afterwards. shift moves the records but not the grid, adding the offset to shiftX_ and shiftY_,
 * which cellOf subtracts. firstHit and touching visit only nearby cells.
 */
#include "model/ObjectTable.h"

#include "model/HitTest.h"

#include <algorithm>
#include <iterator>
#include <cmath>

namespace {
constexpr double kCellSize = 16; // more than the 15 pixels of a hit box
}

ObjectTable::Cell ObjectTable::cellOf(float x, float y) const
{
    // Subtracting the total shift keeps a record's cell: a record at 20 lies in cell 1, and after
    // shift(10), cellOf(30) gives floor((30 - 10) / 16) = 1.
    return cellAt(std::floor((double(x) - shiftX_) / kCellSize), std::floor((double(y) - shiftY_) / kCellSize));
}

ObjectTable::Cell ObjectTable::cellAt(double cx, double cy)
{
    // Each cell number is cut to 32 bits before packing, so a y of -1 fills only the low half and
    // leaves x intact.
    return (quint64(quint32(qint32(cx))) << 32) | quint32(qint32(cy));
}

void ObjectTable::insertIntoCell(int index)
{
    const ObjectRecord& record = (*this)[index];
    std::vector<int>& cell = cells_[cellOf(record.x, record.y)];
    // upper_bound keeps each cell ascending, which lets firstHit stop early.
    cell.insert(std::upper_bound(cell.begin(), cell.end(), index), index);
}

// This must run while the record still holds the coordinates it was filed under, as in moveTo and
// removeLast.
void ObjectTable::removeFromCell(int index)
{
    const ObjectRecord& record = (*this)[index];
    const auto it = cells_.find(cellOf(record.x, record.y));
    if (it == cells_.end())
        return;
    std::vector<int>& cell = *it;
    cell.erase(std::lower_bound(cell.begin(), cell.end(), index));
    // Dropping empty cells keeps cells_.size() equal to the filled cells that touching weighs its
    // range against.
    if (cell.empty())
        cells_.erase(it);
}

const ObjectRecord& ObjectTable::append(float x, float y, QString name)
{
    const std::optional<TypeKey> type = typeOfName(name);
    records_.push_back({x, y, std::move(name), qint16(records_.size() + 1), false, false, type});
    // The new position is higher than any other, so appending keeps the cell sorted.
    cells_[cellOf(x, y)].push_back(count());
    return records_.back();
}

void ObjectTable::removeLast()
{
    removeFromCell(count());
    records_.pop_back();
}

void ObjectTable::setFlags(int index, bool deleted, bool moved)
{
    // Positions count from 1, records_ from 0.
    ObjectRecord& record = records_[std::size_t(index - 1)];
    record.deleted = deleted;
    record.moved = moved;
}

void ObjectTable::clear()
{
    records_.clear();
    cells_.clear();
}

void ObjectTable::moveTo(int index, float x, float y)
{
    removeFromCell(index);
    ObjectRecord& record = records_[std::size_t(index - 1)];
    record.x = x;
    record.y = y;
    insertIntoCell(index);
}

void ObjectTable::shift(float dx, float dy)
{
    for (ObjectRecord& record : records_) {
        record.x += dx;
        record.y += dy;
    }
    shiftX_ += dx;
    shiftY_ += dy;
}

int ObjectTable::firstHit(qint16 mx, qint16 my, const std::function<bool(const ObjectRecord&)>& counts) const
{
    // A box that holds the point has its corner less than 15 pixels left of and above
    // it, so at most four cells can hold such a corner.
    const Cell corners[] = {cellOf(mx - 15.0f, my - 15.0f), cellOf(mx, my - 15.0f), cellOf(mx - 15.0f, my),
                            cellOf(mx, my)};
    int first = 0;
    for (int i = 0; i < 4; ++i) {
        // Corners can share a cell; with no shift, mx = 15 puts both mx - 15 and mx in cell 0.
        // Each cell is scanned once.
        if (std::find(corners, corners + i, corners[i]) != corners + i)
            continue;
        const auto it = cells_.constFind(corners[i]);
        if (it == cells_.cend())
            continue;
        for (int index : *it) {
            // Cells hold ascending positions, so the first hit in a cell is its lowest, and
            // nothing past the best hit so far can beat it.
            if (first != 0 && index > first)
                break;
            if (inHitBox((*this)[index], mx, my) && (!counts || counts((*this)[index]))) {
                first = index;
                break;
            }
        }
    }
    return first;
}

std::vector<int> ObjectTable::touching(float left, float top, float right, float bottom) const
{
    // A picture that touches the rectangle has its corner at most 15 pixels left of and
    // above it; a rectangle over more cells than are filled visits the filled ones.
    const double firstX = std::floor((double(left) - 15 - shiftX_) / kCellSize);
    const double lastX = std::floor((double(right) - shiftX_) / kCellSize);
    const double firstY = std::floor((double(top) - 15 - shiftY_) / kCellSize);
    const double lastY = std::floor((double(bottom) - shiftY_) / kCellSize);
    // Right and bottom count as covered pixels, hence the + 1.
    const auto touches = [&](int index) {
        const ObjectRecord& record = (*this)[index];
        return !record.deleted && record.x < right + 1 && left < record.x + 15.0f && record.y < bottom + 1
            && top < record.y + 15.0f;
    };
    std::vector<int> found;
    // If the range spans more cells than are filled, walking the filled cells is cheaper: a
    // 1000-pixel square spans about 64 x 64 cells.
    if ((lastX - firstX + 1) * (lastY - firstY + 1) > double(cells_.size())) {
        for (const std::vector<int>& cell : cells_)
            std::copy_if(cell.begin(), cell.end(), std::back_inserter(found), touches);
    } else {
        for (double cx = firstX; cx <= lastX; ++cx) {
            for (double cy = firstY; cy <= lastY; ++cy) {
                const auto it = cells_.constFind(cellAt(cx, cy));
                if (it != cells_.cend())
                    std::copy_if(it->begin(), it->end(), std::back_inserter(found), touches);
            }
        }
    }
    // Cells are visited in hash order, so the positions are sorted to return them ascending.
    std::sort(found.begin(), found.end());
    return found;
}
