#pragma once

#include "document/EntryText.h"
#include "store/CaseFold.h"
#include "store/SettingsStore.h"
#include "store/StoreBatch.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>
#include <optional>
#include <utility>
#include <vector>

// One change of a map's entry: the value it gets, or none when the entry goes away again
// (undoing the write that made it).
struct EntryChange {
    QString section;
    QString key;
    std::optional<QString> value;
};
using EntryChanges = std::vector<EntryChange>;

// The entries of one section that a map holds itself, in the order of their first
// writing, keys in their stored spelling. Keys match without regard to letter case.
struct OwnSection {
    struct Entry {
        EntryKey key;
        EntryText value;
    };
    // The entry of `key` in any spelling; nullptr when there is none.
    const Entry* find(QStringView key) const;
    Entry* find(QStringView key);

    std::vector<Entry> entries;
};

// A section's name in its stored spelling, matched without regard to letter case. As the
// key of the map's sections it shares its text with the object's name.
struct SectionName {
    QString name;

    friend bool operator==(const SectionName& a, const SectionName& b) { return caselessEqual(a.name, b.name); }
    friend size_t qHash(const SectionName& key, size_t seed = 0) { return qHash(caselessHash(key.name), seed); }
};
// Copies share their data until one of them changes.
using OwnSections = QHash<SectionName, OwnSection>;

// Adds an entry to sections being built (a map file read, a snapshot taken); a key that
// is there already in another spelling takes the new value.
void putEntry(OwnSections& sections, const QString& section, const QString& key, const QString& value);

// The section of `name` in any spelling; nullptr when there is none.
const OwnSection* findOwnSection(const OwnSections& sections, QStringView name);

// The entries of the map being edited, matched like the store's: without regard to letter
// case. A map begun without a file reads what the store holds under its objects' names,
// as every run did before maps had files; a map that was opened or begun with "Neu" holds
// its own entries and sees nothing the store keeps for other maps. Every change is written
// to the store as well, one transaction at a time.
class MapEntries {
public:
    explicit MapEntries(SettingsStore& store);
    MapEntries(SettingsStore& store, OwnSections own);

    bool readsStore() const { return !own_; }

    QString read(QStringView section, QStringView key) const;
    // Whether the entry exists, and its value; an entry the store holds reads as present.
    std::optional<QString> find(QStringView section, QStringView key) const;

    // Several keys of one section, found once.
    class Section {
    public:
        QString read(QStringView key) const;
        // The value without a copy, valid until the entries change; empty when missing.
        QStringView view(QStringView key) const;
        // Ask for the entries, then their texts, to be in the cache by the time they are
        // read: the sections of many objects lie all over memory.
        void prefetch() const;
        void prefetchTexts() const;

    private:
        friend class MapEntries;
        std::optional<SettingsStore::SectionReader> store_;
        const OwnSection* own_ = nullptr;
        mutable std::size_t last_ = kNoEntry; // the next key is looked for beside it first
    };
    Section section(QStringView name) const;
    // The sections of many names, in their order, found in one go.
    std::vector<Section> sections(const std::vector<QStringView>& names) const;

    // A section's entries in their stored spelling and a stable order.
    QList<std::pair<QString, QString>> entriesOf(QStringView section) const;

    // Writes the changes to the store in one transaction; an entry that goes away is
    // stored as the empty text, which reads alike. The map's own entries stay as they were.
    [[nodiscard]] WriteResult store(const EntryChanges& changes);
    // Takes stored changes into the map's own entries.
    void apply(const EntryChanges& changes);

    // Entries of the same store that hold `own` as the map's own.
    MapEntries withOwn(OwnSections own) const { return MapEntries(*store_, std::move(own)); }

    // The map's own sections as they are now; empty for a map that reads the store.
    const OwnSections& own() const;

private:
    SettingsStore* store_;
    std::optional<OwnSections> own_;
};
