/*
 * Answers a map's reads in one of two ways: without own sections every look-up goes to the
 * settings store, and with them it searches the map's own sections and entries without regard to
 * letter case. Single sections are found through the QHash. sections() builds a temporary
 * open-addressed table over all own sections when many names are asked for at once. Writes take
 * two calls: store() commits the changes to the store as one batch, and apply() then takes the
 * same changes into the own sections.
 */
#include "document/MapEntries.h"


#include <algorithm>
#include <cstdint>

namespace {

// The stored keys are compared with the key as given: no folded copy per look-up.
const OwnSection::Entry* findEntry(const OwnSection& section, QStringView key, std::size_t* last = nullptr)
{
    const std::vector<OwnSection::Entry>& entries = section.entries;
    std::size_t none = kNoEntry;
    const std::size_t i = findBeside(entries.size(), last ? *last : none, [&](std::size_t i) {
        // The lengths are compared first, so only keys of equal length reach the caseless
        // comparison.
        return entries[i].key.size() == key.size() && caselessEqual(entries[i].key.view(), key);
    });
    return i < entries.size() ? &entries[i] : nullptr;
}

// A map's own sections by the hash of their folded names, in a table at most half full:
// many look-ups in it stay within the cache, where the QHash's nodes lie all over memory.
class SectionIndex {
public:
    explicit SectionIndex(const OwnSections& sections)
    {
        // The size is a power of two, at least 16 and at least twice the section count, so the
        // table is at most half full and the mask can replace a modulo. For example, 20 sections
        // give 16 → 32 → 64 slots and a mask of 63.
        std::size_t size = 16;
        while (size < std::size_t(sections.size()) * 2)
            size *= 2;
        slots_.resize(size);
        mask_ = size - 1;
        std::vector<std::pair<const QString*, const OwnSection*>> all;
        all.reserve(std::size_t(sections.size()));
        for (auto it = sections.cbegin(); it != sections.cend(); ++it)
            all.push_back({&it.key().name, &it.value()});
        // The names lie all over memory: each is fetched a few sections ahead of its hashing.
        constexpr std::size_t kAhead = 8;
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (i + kAhead < all.size())
                __builtin_prefetch(all[i + kAhead].first->constData());
            const std::uint32_t hash = caselessHash(*all[i].first);
            std::size_t slot = hash & mask_;
            // Linear probing: a taken slot passes the section on to the next one, wrapping at the
            // end. The loop ends because at least half the slots stay empty.
            while (slots_[slot].section)
                slot = (slot + 1) & mask_;
            slots_[slot] = {hash, all[i].first, all[i].second};
        }
    }

    const OwnSection* find(QStringView name) const
    {
        const std::uint32_t hash = caselessHash(name);
        // A name that is not there ends at the first empty slot, which the half-empty table
        // guarantees. Comparing the stored hash first skips most caseless comparisons.
        for (std::size_t slot = hash & mask_; slots_[slot].section; slot = (slot + 1) & mask_) {
            if (slots_[slot].hash == hash && caselessEqual(*slots_[slot].name, name))
                return slots_[slot].section;
        }
        return nullptr;
    }

private:
    // A slot whose section is null is empty; that is what ends the probing.
    struct Slot {
        std::uint32_t hash = 0;
        const QString* name = nullptr;
        const OwnSection* section = nullptr;
    };
    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
};

void setEntry(OwnSections& sections, const QString& section, const QString& key, const std::optional<QString>& value)
{
    auto it = sections.find(SectionName{section});
    // Removing an entry from a section that does not exist changes nothing, and no empty section
    // is created for it.
    if (it == sections.end()) {
        if (!value)
            return;
        it = sections.insert(SectionName{section}, OwnSection());
    }
    std::vector<OwnSection::Entry>& entries = it->entries;
    OwnSection::Entry* entry = it->find(key);
    if (!value) {
        // The erase position is taken from the entry's place in the vector's storage.
        if (entry)
            entries.erase(entries.begin() + (entry - entries.data()));
        // A section that loses its last entry is dropped, so no empty sections stay behind.
        if (entries.empty())
            sections.erase(it);
    } else if (entry) {
        entry->value = *value;
    } else {
        entries.push_back({key, *value});
    }
}

} // namespace

const OwnSection::Entry* OwnSection::find(QStringView key) const
{
    return findEntry(*this, key);
}

OwnSection::Entry* OwnSection::find(QStringView key)
{
    // The entry belongs to this non-const section, so the const look-up's result is handed back as
    // writable.
    return const_cast<Entry*>(findEntry(*this, key));
}

const OwnSection* findOwnSection(const OwnSections& sections, QStringView name)
{
    // QHash (Qt 6.4) looks up by its key type only: a name that borrows the characters
    // allocates nothing.
    const auto it = sections.constFind(SectionName{QString::fromRawData(name.constData(), name.size())});
    return it == sections.cend() ? nullptr : &*it;
}

void putEntry(OwnSections& sections, const QString& section, const QString& key, const QString& value)
{
    setEntry(sections, section, key, value);
}

MapEntries::MapEntries(SettingsStore& store) : store_(&store) {}

MapEntries::MapEntries(SettingsStore& store, OwnSections own) : store_(&store), own_(std::move(own)) {}

QString MapEntries::read(QStringView section, QStringView key) const
{
    return this->section(section).read(key);
}

std::optional<QString> MapEntries::find(QStringView section, QStringView key) const
{
    if (!own_)
        return store_->read(section, key);
    const OwnSection* found = findOwnSection(*own_, section);
    const OwnSection::Entry* entry = found ? findEntry(*found, key) : nullptr;
    // For own sections an entry with an empty value still counts as present; only a missing key
    // gives nullopt.
    return entry ? std::optional<QString>(entry->value.toString()) : std::nullopt;
}

MapEntries::Section MapEntries::section(QStringView name) const
{
    Section section;
    if (own_)
        section.own_ = findOwnSection(*own_, name);
    else
        section.store_ = store_->section(name);
    return section;
}

std::vector<MapEntries::Section> MapEntries::sections(const std::vector<QStringView>& names) const
{
    std::vector<Section> found(names.size());
    // A map that reads the store asks the store for each name. Only own sections are worth
    // indexing in one go.
    if (!own_) {
        for (std::size_t i = 0; i < names.size(); ++i)
            found[i] = section(names[i]);
        return found;
    }
    // The index is rebuilt on every call and points into *own_, so it lasts only for this look-up.
    const SectionIndex index(*own_);
    for (std::size_t i = 0; i < names.size(); ++i)
        found[i].own_ = index.find(names[i]);
    return found;
}

QString MapEntries::Section::read(QStringView key) const
{
    if (store_)
        return store_->read(key);
    const OwnSection::Entry* entry = own_ ? findEntry(*own_, key, &last_) : nullptr;
    return entry ? entry->value.toString() : QString();
}

void MapEntries::Section::prefetch() const
{
    if (store_)
        store_->prefetch();
    else if (own_)
        prefetchEntries(own_->entries);
}

void MapEntries::Section::prefetchTexts() const
{
    if (store_)
        store_->prefetchTexts();
    else if (own_)
        prefetchTextsOf(own_->entries, [](const OwnSection::Entry& entry) { return entry.value.data(); });
}

QStringView MapEntries::Section::view(QStringView key) const
{
    if (store_)
        return store_->view(key);
    const OwnSection::Entry* entry = own_ ? findEntry(*own_, key, &last_) : nullptr;
    return entry ? entry->value.view() : QStringView();
}

QList<std::pair<QString, QString>> MapEntries::entriesOf(QStringView section) const
{
    if (!own_)
        return store_->entriesOf(section);
    QList<std::pair<QString, QString>> entries;
    if (const OwnSection* found = findOwnSection(*own_, section)) {
        for (const OwnSection::Entry& entry : found->entries)
            entries.append({entry.key.toString(), entry.value.toString()});
    }
    return entries;
}

WriteResult MapEntries::store(const EntryChanges& changes)
{
    StoreBatch batch;
    for (const EntryChange& change : changes)
        batch.set(change.section, change.key, change.value.value_or(QString()));
    return store_->commit(batch);
}

void MapEntries::apply(const EntryChanges& changes)
{
    // A map that reads the store holds nothing of its own. Its reads already see what store()
    // committed.
    if (!own_)
        return;
    for (const EntryChange& change : changes)
        setEntry(*own_, change.section, change.key, change.value);
}

const OwnSections& MapEntries::own() const
{
    // A static empty table lets a map that reads the store return a reference that stays valid.
    static const OwnSections none;
    return own_ ? *own_ : none;
}
