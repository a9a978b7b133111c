#pragma once

#include <cstdint>
#include <QString>
#include <QStringView>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// The store's entries in memory, by folded section and key names. The entries of a
// section lie together and sections share the texts of their keys, so reading several
// keys of one object touches little memory; the section read last is looked up once.
class EntryCache {
    struct Entry {
        QString key;
        QString value;
    };

public:
    using Section = std::vector<Entry>;

    void reserveSections(std::size_t count) { sections_.reserve(count); }
    void set(QStringView section, QStringView key, const QString& value);
    const QString* find(QStringView section, QStringView key) const;
    // The entries of a section, nullptr for a section never written; and a key among them.
    const Section* section(QStringView name) const;
    static const QString* find(const Section& entries, QStringView key);
    std::size_t size() const { return size_; }

private:
    // Not noexcept on purpose: then the maps keep each name's hash instead of computing
    // it again for every name they pass in a bucket.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(QStringView name) const
        {
            // FNV-1a: names are short, and Qt's seeded hash costs more than the look-up.
            std::uint64_t hash = 14695981039346656037ull;
            for (const QChar c : name)
                hash = (hash ^ c.unicode()) * 1099511628211ull;
            return std::size_t(hash);
        }
    };
    struct NameEqual {
        using is_transparent = void;
        bool operator()(QStringView a, QStringView b) const { return a == b; }
    };
    // Most keys of a section differ in length: that settles it without a call.
    static bool holds(const Entry& entry, QStringView key)
    {
        return entry.key.size() == key.size() && QStringView(entry.key) == key;
    }

    using Sections = std::unordered_map<QString, Section, NameHash, NameEqual>;

    Sections sections_;
    std::unordered_set<QString, NameHash, NameEqual> keys_;
    std::size_t size_ = 0;
    // The section read last; elements stay where they are when the map grows.
    mutable const Sections::value_type* last_ = nullptr;
};
