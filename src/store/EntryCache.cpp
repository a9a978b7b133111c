#include "store/EntryCache.h"

#include <algorithm>

void EntryCache::set(QStringView section, QStringView key, const QString& value)
{
    auto it = sections_.find(section);
    if (it == sections_.end())
        it = sections_.emplace(section.toString(), Section()).first;
    Section& entries = it->second;
    const auto entry = std::find_if(entries.begin(), entries.end(), [key](const Entry& e) { return holds(e, key); });
    if (entry != entries.end()) {
        entry->value = value;
        return;
    }
    auto shared = keys_.find(key);
    if (shared == keys_.end())
        shared = keys_.insert(key.toString()).first;
    entries.push_back({*shared, value});
    ++size_;
}

const EntryCache::Section* EntryCache::section(QStringView name) const
{
    if (!last_ || QStringView(last_->first) != name) {
        const auto it = sections_.find(name);
        if (it == sections_.cend())
            return nullptr;
        last_ = &*it;
    }
    return &last_->second;
}

const QString* EntryCache::find(const Section& entries, QStringView key)
{
    for (const Entry& entry : entries) {
        if (holds(entry, key))
            return &entry.value;
    }
    return nullptr;
}

const QString* EntryCache::find(QStringView section, QStringView key) const
{
    const Section* entries = this->section(section);
    return entries ? find(*entries, key) : nullptr;
}
