#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringView>
#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

// Where a key lies among `count` entries, `matches(i)` telling whether entry i is it: looked
// for first beside `last`, the entry found before, then from the start. The keys of a
// section are mostly read in the order in which they lie, or in the reverse order, so a
// reader of several keys finds most at the first try. Leaves `last` at the entry found
// (start it at kNoEntry) and returns `count` when there is none.
inline constexpr std::size_t kNoEntry = std::size_t(-1);
template <typename Matches>
std::size_t findBeside(std::size_t count, std::size_t& last, Matches matches)
{
    if (last + 1 < count && matches(last + 1))
        return ++last;
    if (last - 1 < count && matches(last - 1))
        return --last;
    for (std::size_t i = 0; i < count; ++i) {
        if (matches(i))
            return last = i;
    }
    return count;
}

// Asks for the first entries of a section to be brought into the cache.
template <typename Entry>
void prefetchEntries(const std::vector<Entry>& entries)
{
    const char* begin = reinterpret_cast<const char*>(entries.data());
    const std::size_t bytes = std::min<std::size_t>(entries.size() * sizeof(Entry), 1024);
    for (std::size_t at = 0; at < bytes; at += 64)
        __builtin_prefetch(begin + at);
}

// The same for the texts of the first entries, where `text` finds them.
template <typename Entry, typename Text>
void prefetchTextsOf(const std::vector<Entry>& entries, Text text)
{
    const std::size_t count = std::min<std::size_t>(entries.size(), 32);
    for (std::size_t i = 0; i < count; ++i)
        __builtin_prefetch(text(entries[i]));
}

// The store's entries in memory. Names are found without regard to letter case but kept
// as first written, as the file keeps them. The entries of a section lie together in the
// order their keys were first written, so reading several keys of one object touches
// little memory; the section read last is looked up once.
class EntryCache {
public:
    // A key's spelling, shared by every section that holds it.
    struct KeyName {
        QString spelling;
        std::uint32_t hash;
    };
    // A value loaded from the file stays in its UTF-8 form until it is first read: most are
    // never read in a run, and a start that converts them all takes twice the memory.
    class Entry {
    public:
        Entry(const KeyName* key, QString value) : key(key), value_(std::move(value)) {}
        Entry(const KeyName* key, std::string_view utf8) : key(key), utf8_(utf8.data()), utf8Size_(utf8.size()) {}
        const QString& value() const
        {
            if (utf8_) {
                value_ = QString::fromUtf8(utf8_, qsizetype(utf8Size_));
                utf8_ = nullptr;
            }
            return value_;
        }
        // Where its text lies, as read or as loaded.
        const void* text() const { return utf8_ ? static_cast<const void*>(utf8_) : value_.constData(); }
        void setValue(const QString& value)
        {
            value_ = value;
            utf8_ = nullptr;
        }

        const KeyName* key;

    private:
        mutable QString value_;
        mutable const char* utf8_ = nullptr;
        std::size_t utf8Size_ = 0;
    };
    struct Section {
        QString name;
        std::uint32_t hash;
        std::vector<Entry> entries;
    };

    EntryCache() = default;
    EntryCache(const EntryCache&) = delete;
    EntryCache& operator=(const EntryCache&) = delete;
    EntryCache(EntryCache&&) = default;
    EntryCache& operator=(EntryCache&&) = default;

    // Sets a value; a section or key not held yet keeps the spelling given here.
    void set(QStringView section, QStringView key, const QString& value);
    const QString* find(QStringView section, QStringView key) const;
    // The entries of a section, nullptr for a section never written; and a key among them,
    // with `last` looked for beside the entry found last (see findBeside()).
    const Section* section(QStringView name) const;
    static const QString* find(const Section& section, QStringView key, std::size_t* last = nullptr);
    std::size_t size() const { return size_; }
    // In the order they were first written, as far as this memory knows it.
    const std::deque<Section>& sections() const { return sections_; }

    // For loading: a section not held yet, a key's shared spelling, an entry appended, and
    // a place for a value's UTF-8 text that lasts as long as this memory.
    Section& addSection(QString name);
    // Many sections at once: found only after indexSections().
    Section& addSectionUnindexed(QString name);
    void indexSections();
    const KeyName* keyName(QStringView spelling);
    void append(Section& section, Entry entry);
    std::string_view keep(std::string_view utf8);

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t index = 0; // into sections_, plus one; 0 is a free slot
    };
    Section* findSection(QStringView name, std::uint32_t hash) const;
    static Entry* findEntry(const Section& section, QStringView key, std::uint32_t hash);
    void grow();
    void place(Slot slot);

    // A deque: sections stay where they are while more are added, and a reader may hold one.
    std::deque<Section> sections_;
    std::vector<Slot> slots_;
    struct SpellingHash {
        std::size_t operator()(const QString& spelling) const { return qHash(spelling); }
    };
    std::unordered_map<QString, std::unique_ptr<KeyName>, SpellingHash> keyNames_;
    std::size_t size_ = 0;
    mutable const Section* last_ = nullptr;
    std::vector<std::unique_ptr<char[]>> texts_;
    char* textsNext_ = nullptr;
    std::size_t textsLeft_ = 0;
};
