#pragma once

#include "store/EntryCache.h"
#include "store/SqliteHandle.h"
#include "store/StoreBatch.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringView>
#include <QList>
#include <memory>
#include <utility>

// Per-user store of texts addressed by section and key, kept in one SQLite file.
// Reads are served from memory; the writes of one batch go in as one transaction.
// Another copy of the program may write the same file at the same time: before a read
// that follows a call of expectOutsideChanges(), the store picks up what it committed.
//
// A file the store may not read or write, or that is locked, is left where it is: the
// store works on from memory and writes what it holds there as soon as the file can be
// written again. A file deleted or replaced while the program runs gets back everything
// memory holds. A damaged file is moved aside, and what can still be read from it goes
// into a new one.
class SettingsStore {
public:
    struct Opened {
        std::unique_ptr<SettingsStore> store;
        // Set when the file could not be used as it is: tell the user.
        QString notice;
    };

    // Opens the file at `path`, creating it and its folder when missing. Never fails: as
    // a last resort the store lives in memory only, and the notice says so.
    static Opened open(const QString& path);

    // Makes sure, one last time, that the file holds what was confirmed.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The value, or the empty text when nothing was written.
    QString read(QStringView section, QStringView key) const;

    // Reads several keys of one section, which is found once. Valid until the next write.
    class SectionReader {
    public:
        QString read(QStringView key) const;
        // The value without a copy, valid until the next write; empty when missing.
        QStringView view(QStringView key) const;
        void prefetch() const
        {
            if (entries_)
                prefetchEntries(entries_->entries);
        }
        void prefetchTexts() const
        {
            if (entries_)
                prefetchTextsOf(entries_->entries, [](const EntryCache::Entry& entry) { return entry.text(); });
        }

    private:
        friend class SettingsStore;
        explicit SectionReader(const EntryCache::Section* entries) : entries_(entries) {}
        const EntryCache::Section* entries_;
        mutable std::size_t last_ = kNoEntry; // the next key is looked for beside it first
    };
    SectionReader section(QStringView name) const;

    // The entries of a section as (key, value), keys spelt as first written, in the order
    // they were first written; empty for a section never written.
    QList<std::pair<QString, QString>> entriesOf(QStringView section) const;

    // A result that is ok may carry a notice for the user (WriteResult::notice): the file
    // had to be written anew, or memory holds the confirmation until the file can take it.
    [[nodiscard]] WriteResult write(const QString& section, const QString& key, const QString& value);
    [[nodiscard]] WriteResult commit(const StoreBatch& batch);
    // What commit() does before it writes: checks that the file is still the one the store
    // opened and writes into the file what only memory holds, where it can.
    [[nodiscard]] WriteResult sync();

    // Marks the memory as possibly behind the file; the next read checks the file.
    // Called once per round of the event loop, so every user action sees what the other
    // copy committed before it, and the reads of one action see one consistent state.
    void expectOutsideChanges() { mayBeBehind_ = true; }
    // Does so once per round of the event loop, for as long as this store lives.
    void followEventLoop();

    QString path() const { return path_; }
    // What is confirmed is not in the file: it would be lost with the program.
    bool keepsOnlyInMemory() const { return link_ != Link::Open; }
    qsizetype size() const { return qsizetype(entries_.size()); }

private:
    enum class Trouble { None, ReadOnly, NoAccess, Busy, Missing, Newer, Damaged };
    struct Outcome {
        Trouble trouble = Trouble::None;
        QString reason;
    };
    // How the store stands to its file.
    enum class Link {
        Open,     // read and written
        ReadOnly, // read, but it may not be written
        Loose,    // not open: memory holds what it cannot take; tried again at each commit
        Newer,    // of a newer version: read as far as understood, never written
        None,     // memory only, for good
    };

    SettingsStore() = default;
    Outcome openFile();
    Outcome classify(int rc) const;
    // A file that is only read gets no statements that write: one of the earlier layout
    // has not the columns they name.
    QString prepare(bool writes = true);
    int loadChanges(QString* error);
    int loadAll();
    void takeRow(SqliteStatement& row);
    void catchUp() const;
    void closeFile();
    QString recoverFromDamage(const QString& reason);
    QString troubleNotice(const Outcome& outcome) const;
    WriteResult fail(const QString& why);
    bool putEntry(const QString& section, const QString& key, const QString& value, qint64 revision, qint64 born);
    WriteResult writeFromMemory(bool everything, Outcome* trouble);
    WriteResult stayInMemory(const Outcome& outcome);
    void tidyCompanions(bool replaced);
    bool fileIsStillOurs() const;
    void remember(const StoreBatch& batch);
    void keepInMemory(const StoreBatch& batch);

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
    Link link_ = Link::Open;
    // Identity of the open file, to notice one put in its place.
    std::pair<quint64, quint64> fileId_{0, 0};
    std::pair<quint64, quint64> walId_{0, 0};
    // Memory holds the file's entries up to revision_.
    bool loadedFile_ = false;
    // The file was deleted or replaced: all of memory goes into the one now there.
    bool rewriteAll_ = false;
    // While loading: entries memory holds already stay as they are.
    bool memoryWins_ = false;
    // The user knows that the file cannot take what memory holds.
    bool troubleTold_ = false;
    // Entries (by entryKey) that only memory holds.
    QSet<QString> pending_;
    qint64 revision_ = 0;
    qint64 seenDataVersion_ = -1;
    bool mayBeBehind_ = false;
};
