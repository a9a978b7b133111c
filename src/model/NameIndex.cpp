/*
 * Builds an open-addressing hash table over the table's names that probes linearly. Each slot
 * keeps only a 32-bit hash and a record position, and a lookup confirms a match by comparing the
 * full name in the table.
 */
#include "model/NameIndex.h"

#include "model/EndsHash.h"

namespace {

std::uint32_t hashOf(QStringView name)
{
    return std::uint32_t(endsHash(name.utf16(), std::size_t(name.size()) * sizeof(char16_t)));
}

} // namespace

NameIndex::NameIndex(const ObjectTable& table)
    : table_(table)
{
    // The size is a power of two, at least 16 and at least twice the count, so the mask stands in
    // for a modulo and probing always meets an empty slot: 100 records give 256 slots.
    std::size_t size = 16;
    while (size < std::size_t(table.count()) * 2)
        size *= 2;
    slots_.resize(size);
    mask_ = size - 1;
    // The names lie all over memory: each is fetched a few records ahead of its hashing.
    constexpr int kAhead = 8;
    // Records go in by ascending position and a repeated name lands in its existing slot, so the
    // later record overwrites the earlier one.
    for (int index = 1; index <= table.count(); ++index) {
        if (index + kAhead <= table.count())
            __builtin_prefetch(table[index + kAhead].name.constData());
        const QString& name = table[index].name;
        const std::uint32_t hash = hashOf(name);
        slots_[slotOf(name, hash)] = {hash, index};
    }
}

int NameIndex::lastNamed(QStringView name) const
{
    return slots_[slotOf(name, hashOf(name))].index;
}

std::size_t NameIndex::slotOf(QStringView name, std::uint32_t hash) const
{
    // Probing wraps around through the mask; a slot with position 0 ends the search.
    for (std::size_t at = hash & mask_;; at = (at + 1) & mask_) {
        const Slot& slot = slots_[at];
        if (slot.index == 0 || (slot.hash == hash && table_[slot.index].name == name))
            return at;
    }
}
