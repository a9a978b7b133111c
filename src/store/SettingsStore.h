#pragma once

#include "store/EntryCache.h"
#include "store/SqliteHandle.h"
#include "store/StoreBatch.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringView>
#include <memory>
#include <utility>

// Per-user store of texts addressed by section and key, kept in one SQLite file.
// Reads are served from memory; the writes of one batch go in as one transaction.
// Another copy of the program may write the same file at the same time: before a read
// that follows a call of expectOutsideChanges(), the store picks up what it committed.
class SettingsStore {
public:
    struct Opened {
        std::unique_ptr<SettingsStore> store;
        // Set when the file could not be used and was moved aside: tell the user.
        QString notice;
    };

    // Opens the file at `path`, creating it and its folder when missing. A file that
    // cannot be opened or is corrupt is renamed aside (never deleted) and a new one
    // takes its place. Never fails: as a last resort the store lives in memory only,
    // and the notice says so.
    static Opened open(const QString& path);

    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The value, or the empty text when nothing was written.
    QString read(QStringView section, QStringView key) const;

    // Reads several keys of one section, which is found once. Valid until the next write.
    class SectionReader {
    public:
        QString read(QStringView key) const;

    private:
        friend class SettingsStore;
        explicit SectionReader(const EntryCache::Section* entries) : entries_(entries) {}
        const EntryCache::Section* entries_;
    };
    SectionReader section(QStringView name) const;

    // The entries of a section as (key, value), keys spelt as first written, in the order
    // they were first written; empty for a section never written.
    QList<std::pair<QString, QString>> entriesOf(QStringView section) const;

    [[nodiscard]] WriteResult write(const QString& section, const QString& key, const QString& value);
    [[nodiscard]] WriteResult commit(const StoreBatch& batch);

    // Marks the memory as possibly behind the file; the next read checks the file.
    // Called once per round of the event loop, so every user action sees what the other
    // copy committed before it, and the reads of one action see one consistent state.
    void expectOutsideChanges() { mayBeBehind_ = true; }
    // Does so once per round of the event loop, for as long as this store lives.
    void followEventLoop();

    QString path() const { return path_; }
    qsizetype size() const { return qsizetype(entries_.size()); }

private:
    SettingsStore() = default;
    QString openFile();
    QString prepare();
    bool loadChanges(QString* error);
    bool loadAll(QString* error);
    void takeRow(SqliteStatement& row);
    void catchUp() const;

    QString path_;
    SqliteDb db_;
    SqliteStatement dataVersion_;
    SqliteStatement loadSections_;
    SqliteStatement loadAll_;
    SqliteStatement changesSince_;
    SqliteStatement sectionName_;
    SqliteStatement maxRevision_;
    SqliteStatement putSection_;
    SqliteStatement putEntry_;

    EntryCache entries_;
    QMetaObject::Connection eventLoop_;
    qint64 revision_ = 0;
    qint64 seenDataVersion_ = -1;
    bool mayBeBehind_ = false;
};
