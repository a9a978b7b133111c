/*
 * Finds sections without regard to case through an open-addressed table of slots, each holding a
 * section's hash and its one-based index into the section deque, probed linearly with a
 * power-of-two mask. Entries within a section are found by scanning its vector. set() finds or
 * adds the section, then overwrites the matching entry or appends one. Loading instead adds
 * sections unindexed and calls indexSections() once at the end, and keep() copies UTF-8 values
 * into blocks that live as long as the cache.
 */
#include "store/EntryCache.h"

#include "store/CaseFold.h"

#include <algorithm>

EntryCache::Section* EntryCache::findSection(QStringView name, std::uint32_t hash) const
{
    if (slots_.empty())
        return nullptr;
    const std::size_t mask = slots_.size() - 1;
    // The probe starts at hash & mask, e.g. hash 130 in 64 slots starts at 2. It always ends
    // because the table is kept at most half full, so a free slot (index 0) is reached.
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot slot = slots_[i];
        if (slot.index == 0)
            return nullptr;
        if (slot.hash == hash) {
            // Slot indices are one-based, since 0 marks a free slot.
            const Section& section = sections_[slot.index - 1];
            if (caselessEqual(section.name, name))
                return const_cast<Section*>(&section);
        }
    }
}

EntryCache::Entry* EntryCache::findEntry(const Section& section, QStringView key, std::uint32_t hash)
{
    for (const Entry& entry : section.entries) {
        if (entry.key->hash == hash && caselessEqual(entry.key->spelling, key))
            return const_cast<Entry*>(&entry);
    }
    return nullptr;
}

const EntryCache::Section* EntryCache::section(QStringView name) const
{
    const std::uint32_t hash = caselessHash(name);
    // The hash is compared first, which is cheap, before the case-blind compare of the cached
    // section's name.
    if (!last_ || last_->hash != hash || !caselessEqual(last_->name, name)) {
        const Section* found = findSection(name, hash);
        // A miss leaves last_ on the section it held.
        if (!found)
            return nullptr;
        last_ = found;
    }
    return last_;
}

const QString* EntryCache::find(const Section& section, QStringView key, std::size_t* last)
{
    // No hash of the key: a section's few keys mostly differ in length or early on.
    const std::vector<Entry>& entries = section.entries;
    std::size_t none = kNoEntry;
    const std::size_t i = findBeside(entries.size(), last ? *last : none, [&](std::size_t i) {
        const QString& spelling = entries[i].key->spelling;
        return spelling.size() == key.size() && caselessEqual(spelling, key);
    });
    // findBeside returns entries.size() when no key matches.
    return i < entries.size() ? &entries[i].value() : nullptr;
}

const QString* EntryCache::find(QStringView section, QStringView key) const
{
    const Section* found = this->section(section);
    return found ? find(*found, key) : nullptr;
}

void EntryCache::place(Slot slot)
{
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = slot.hash & mask;
    while (slots_[i].index != 0)
        i = (i + 1) & mask;
    slots_[i] = slot;
}

void EntryCache::grow()
{
    // Half full at most, so a probe ends soon at a free slot.
    std::vector<Slot> old(std::max<std::size_t>(64, slots_.size() * 2));
    std::swap(old, slots_);
    for (const Slot slot : old) {
        if (slot.index != 0)
            place(slot);
    }
}

EntryCache::Section& EntryCache::addSection(QString name)
{
    // The check runs before adding to keep sections at most half the slots. With 64 slots, the
    // 32nd section fits (32*2 is not > 64), and the 33rd grows the table to 128.
    if ((sections_.size() + 1) * 2 > slots_.size())
        grow();
    Section& section = addSectionUnindexed(std::move(name));
    // After push_back, sections_.size() is the new section's position plus one, the one-based
    // index a slot needs.
    place({section.hash, std::uint32_t(sections_.size())});
    return section;
}

EntryCache::Section& EntryCache::addSectionUnindexed(QString name)
{
    const std::uint32_t hash = caselessHash(name);
    sections_.push_back({std::move(name), hash, {}});
    return sections_.back();
}

void EntryCache::indexSections()
{
    std::size_t size = 64;
    // The same half-full rule holds here: 100 sections need 200, so 256 slots.
    while (size < sections_.size() * 2)
        size *= 2;
    slots_.assign(size, Slot());
    for (std::size_t i = 0; i < sections_.size(); ++i)
        place({sections_[i].hash, std::uint32_t(i + 1)});
}

const EntryCache::KeyName* EntryCache::keyName(QStringView spelling)
{
    // The lookup is by exact spelling, so spellings that differ only in case get separate
    // KeyNames.
    auto it = keyNames_.find(spelling.toString());
    if (it == keyNames_.end()) {
        QString text = spelling.toString();
        const std::uint32_t hash = caselessHash(text);
        it = keyNames_.emplace(text, std::make_unique<KeyName>(KeyName{text, hash})).first;
    }
    return it->second.get();
}

void EntryCache::append(Section& section, Entry entry)
{
    section.entries.push_back(std::move(entry));
    // size_ counts appended entries only, so a value replaced by set() leaves it unchanged.
    ++size_;
}

void EntryCache::set(QStringView section, QStringView key, const QString& value)
{
    Section* found = findSection(section, caselessHash(section));
    if (!found)
        found = &addSection(section.toString());
    // A key matched without regard to case keeps its first spelling; only the value changes.
    if (Entry* entry = findEntry(*found, key, caselessHash(key))) {
        entry->setValue(value);
        return;
    }
    append(*found, {keyName(key), value});
}

std::string_view EntryCache::keep(std::string_view utf8)
{
    // A text longer than 4 MiB gets a block of its own size. Whatever was left in the previous
    // block goes unused.
    if (utf8.size() > textsLeft_) {
        // In blocks: a store of a million entries needs a few dozen of them.
        const std::size_t size = std::max<std::size_t>(utf8.size(), 4u << 20);
        texts_.push_back(std::make_unique_for_overwrite<char[]>(size));
        textsNext_ = texts_.back().get();
        textsLeft_ = size;
    }
    char* kept = textsNext_;
    std::copy(utf8.begin(), utf8.end(), kept);
    textsNext_ += utf8.size();
    textsLeft_ -= utf8.size();
    return {kept, utf8.size()};
}
