#pragma once

#include "model/EndsHash.h"

#include <QByteArrayView>
#include <string_view>
#include <utility>
#include <vector>

// A fixed table from the names of script commands to what is known of each, looked up
// once or twice for every statement of a script: a table at most a quarter full, found
// by a hash of the name's ends, without the nodes and the division of a std::unordered_map.
template <typename Value>
class CommandTable {
public:
    // For at most `capacity` names.
    explicit CommandTable(std::size_t capacity) : slots_(slotCount(capacity)), mask_(slots_.size() - 1) {}

    // The value of `name`, made empty the first time.
    Value& operator[](std::string_view name)
    {
        Slot& slot = slots_[slotOf(name)];
        if (!slot.filled)
            slot = {name, Value(), true};
        return slot.value;
    }

    const Value* find(QByteArrayView name) const
    {
        const Slot& slot = slots_[slotOf(std::string_view(name.data(), std::size_t(name.size())))];
        return slot.filled ? &slot.value : nullptr;
    }

private:
    struct Slot {
        std::string_view name;
        Value value;
        bool filled = false;
    };

    static std::size_t slotCount(std::size_t capacity)
    {
        std::size_t size = 16;
        while (size < capacity * 4)
            size *= 2;
        return size;
    }

    std::size_t slotOf(std::string_view name) const
    {
        for (std::size_t at = endsHash(name.data(), name.size()) & mask_;; at = (at + 1) & mask_) {
            if (!slots_[at].filled || slots_[at].name == name)
                return at;
        }
    }

    std::vector<Slot> slots_;
    std::size_t mask_;
};
