#pragma once

#include "model/ObjectTable.h"

#include <QStringView>
#include <cstdint>
#include <vector>

// The last record of each name in the table, so that a reference by name is
// found without walking the table once per object. The names stay in the table:
// the index holds only their hashes and records, in a table at most half full.
class NameIndex {
public:
    explicit NameIndex(const ObjectTable& table);

    // The position of the last record named exactly `name`; 0 when there is none.
    int lastNamed(QStringView name) const;

private:
    struct Slot {
        std::uint32_t hash = 0;
        int index = 0; // 0: empty
    };
    // The slot of `name`: its own, or the empty one where it belongs.
    std::size_t slotOf(QStringView name, std::uint32_t hash) const;

    const ObjectTable& table_;
    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
};
