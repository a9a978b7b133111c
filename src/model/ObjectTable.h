#pragma once

#include "model/TypeKey.h"

#include <QHash>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

// One placed object. Positions are whole map-view pixels relative to the scrolled view.
struct ObjectRecord {
    float x = 0;
    float y = 0;
    QString name;     // type key, one blank, serial: also the object's store section
    qint16 index = 0; // the record's own position, 1-based
    bool deleted = false; // "Löschen" moved it far outside the landscape
    bool moved = false;   // moved at least once since its placement
    // The kind its name names, none for a name of no kind: kept beside the name, so that
    // painting every object need not read every name.
    std::optional<TypeKey> type;
};

// The placed objects of the map, 1-based. Records are appended; only undoing a placement
// takes the last one away again. Positions change only through the table, which keeps a
// grid of them so the first record under the mouse is found without visiting every record.
class ObjectTable {
public:
    // The count is 16-bit: the table never holds more.
    static constexpr int kCapacity = 32767;

    int count() const { return int(records_.size()); }
    bool isFull() const { return count() >= kCapacity; }
    bool contains(int index) const { return index >= 1 && index <= count(); }
    const ObjectRecord& operator[](int index) const { return records_[std::size_t(index - 1)]; }

    // Appends a record with the next index; the caller checks isFull() first.
    const ObjectRecord& append(float x, float y, QString name);
    // Takes the last record away: the undoing of its placement.
    void removeLast();
    void moveTo(int index, float x, float y);
    void setFlags(int index, bool deleted, bool moved);
    void clear();
    void reserve(int count) { records_.reserve(std::size_t(count)); }
    // Scrolling: every record, deleted ones included, moves by (dx, dy).
    void shift(float dx, float dy);

    // Index of the first record, in table order, whose hit box holds (mx, my) and that
    // `counts` lets count (all when empty); 0 for none.
    int firstHit(qint16 mx, qint16 my, const std::function<bool(const ObjectRecord&)>& counts = {}) const;
    // The records not deleted whose 15 x 15 picture shares a pixel with the rectangle from
    // (left, top) to (right, bottom), borders included; in table order.
    std::vector<int> touching(float left, float top, float right, float bottom) const;

    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }

private:
    using Cell = quint64;
    Cell cellOf(float x, float y) const;
    // The cell of whole cell numbers (cx, cy).
    static Cell cellAt(double cx, double cy);
    void insertIntoCell(int index);
    void removeFromCell(int index);

    std::vector<ObjectRecord> records_;
    // Cells of 16 x 16 pixels in a frame that scrolling does not move.
    QHash<Cell, std::vector<int>> cells_;
    double shiftX_ = 0;
    double shiftY_ = 0;
};
