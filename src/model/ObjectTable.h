#pragma once

#include <QString>
#include <vector>

// One placed object. Positions are map-view pixels relative to the scrolled view.
struct ObjectRecord {
    float x = 0;
    float y = 0;
    QString name;   // type key, one blank, serial: also the object's store section
    qint16 index = 0; // the record's own position, 1-based
};

// The placed objects of this run, 1-based. Records are only appended, never removed.
class ObjectTable {
public:
    // `co` is a 16-bit count: the table never holds more.
    static constexpr int kCapacity = 32767;

    int co() const { return int(records_.size()); }
    bool isFull() const { return co() >= kCapacity; }

    ObjectRecord& operator[](int index) { return records_[std::size_t(index - 1)]; }
    const ObjectRecord& operator[](int index) const { return records_[std::size_t(index - 1)]; }
    bool contains(int index) const { return index >= 1 && index <= co(); }

    // Appends a record with the next index; the caller checks isFull() first.
    ObjectRecord& append(float x, float y, QString name);

    auto begin() { return records_.begin(); }
    auto end() { return records_.end(); }
    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }

private:
    std::vector<ObjectRecord> records_;
};
