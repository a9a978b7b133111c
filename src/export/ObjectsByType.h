#pragma once

#include "document/MapEntries.h"
#include "model/NameIndex.h"
#include "model/ObjectTable.h"
#include "model/TypeKey.h"

#include <array>
#include <optional>
#include <vector>

// The objects on the map by type, in table order, with their entries: one walk over the
// table instead of one per block of the script, shared by composing the script and the
// map check. Deleted objects are none of them. Every name is its type key, a blank and
// the serial, so the text before the last blank tells the type; "GrHütte 1" is no "Hütte".
class ObjectsByType {
public:
    ObjectsByType(const ObjectTable& objects, const MapEntries& entries);

    const std::vector<int>& operator[](TypeKey type) const { return indices_[std::size_t(type)]; }
    // The type of the object at `index`, deleted or not; none for a name of no type.
    std::optional<TypeKey> type(int index) const { return types_[std::size_t(index - 1)]; }
    // The entries of the object at `index`.
    const MapEntries::Section& section(int index) const { return sections_[std::size_t(index - 1)]; }
    // Whether a hut, deleted or not, was moved: only then can a villager's statement change.
    bool hutMoved() const { return hutMoved_; }
    // The records by name, made only when a hut moved.
    const NameIndex& names() const { return *names_; }

private:
    std::array<std::vector<int>, kTypeKeyCount> indices_;
    std::vector<std::optional<TypeKey>> types_;
    std::vector<MapEntries::Section> sections_;
    bool hutMoved_ = false;
    std::optional<NameIndex> names_;
};
