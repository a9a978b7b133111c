#pragma once

#include <QString>
#include <QStringView>
#include <vector>

// The writes of one confirmation. They reach the store together or not at all.
class StoreBatch {
public:
    struct Entry {
        QString section;
        QString key;
        QString value;
    };

    StoreBatch() = default;
    explicit StoreBatch(QString section) : section_(std::move(section)) {}

    // Write into the section given at construction.
    void set(const QString& key, const QString& value) { set(section_, key, value); }
    void set(const QString& section, const QString& key, const QString& value)
    {
        entries_.push_back({section, key, value});
    }

    const std::vector<Entry>& entries() const { return entries_; }
    // The value last set for `key`, in whichever section; empty when none was.
    QString value(QStringView key) const
    {
        for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
            if (entry->key == key)
                return entry->value;
        }
        return {};
    }
    bool isEmpty() const { return entries_.empty(); }

private:
    QString section_;
    std::vector<Entry> entries_;
};

// The outcome of a write: either done, or a German sentence saying why not. A write that
// was done may come with a notice for the user, a German sentence that is no error.
struct WriteResult {
    QString error;
    QString notice;

    static WriteResult done(QString notice = {}) { return {{}, std::move(notice)}; }
    static WriteResult failed(QString why) { return {std::move(why), {}}; }
    bool ok() const { return error.isEmpty(); }
    explicit operator bool() const { return ok(); }
};
