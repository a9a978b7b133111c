#include "store/SettingsStore.h"
#include "support/AsOrdinaryUser.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Entries = QList<std::pair<QString, QString>>;

// Public: the tables of cases act on it.
class SettingsStoreFaultsTest : public ::testing::Test {
public:
    TempDir dir;
    // path is built from dir, so dir must be declared first: members are initialised in
    // declaration order.
    QString path = dir.file("kavrel.sqlite3");

    // Opens a connection of its own beside any open store, runs the statements and closes it. An
    // assertion failure here ends only this helper, not the calling test.
    void runSql(const char* sql)
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    // Runs `sql` with its changes left in the log, then puts `backup` back in the store's
    // place beside that log, as a user restoring a backup of the file alone does.
    void restoreBesideTheLogOf(const char* sql, const QString& backup)
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
        // Turning off automatic checkpoints keeps the changes in the log instead of letting them
        // move into the main file.
        sqlite3_exec(db, "PRAGMA wal_autocheckpoint=0", nullptr, nullptr, nullptr);
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        const QString log = dir.file("log");
        // The log is copied while the connection is still open, because closing the last
        // connection normally checkpoints the log and removes it.
        ASSERT_TRUE(QFile::copy(path + "-wal", log));
        sqlite3_close(db);
        // The main file is replaced by the backup and the copied log is put beside it under the
        // -wal name, so the file and its log no longer belong together.
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(QFile::rename(backup, path));
        ASSERT_TRUE(QFile::rename(log, path + "-wal"));
    }

    QByteArray bytes(const QString& file) const
    {
        QFile in(file);
        // An empty array comes back when the file cannot be opened.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    // The earlier entries of the tests, written by a run that has ended.
    void fillEarlierRun()
    {
        // The store is destroyed when the function returns, so three entries (two under Hütte 1,
        // one under DorfZ 1) stand in the file as left by a finished run.
        auto store = SettingsStore::open(path).store;
        StoreBatch batch("Hütte 1");
        batch.set("homezeile", "alt");
        batch.set("C1", "Dorfzentrum 1");
        ASSERT_TRUE(store->commit(batch).ok());
        ASSERT_TRUE(store->write("DorfZ 1", "Rasse", "NORSE").ok());
    }

    // Gives the first column of the first row, or -1 when there is no row. It uses EXPECT rather
    // than ASSERT because gtest's ASSERT can only be used in functions returning void.
    qint64 queryNumber(const char* sql)
    {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
        sqlite3_stmt* stmt = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        const qint64 number = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : -1;
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return number;
    }

    // Makes page `page` of the file unreadable, as a disk may.
    void breakPage(qint64 page)
    {
        // Pages are numbered from 1 and the page size is read rather than assumed. With 4096-byte
        // pages, page 4 starts at 3 × 4096 = 12288, and its first 16 bytes become 0xff.
        const qint64 size = queryNumber("PRAGMA page_size");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek((page - 1) * size));
        ASSERT_EQ(file.write(QByteArray(16, '\xff')), 16);
    }

    // The path as notices show it, with native separators.
    QString shown() const { return QDir::toNativeSeparators(path); }

    QStringList asideFiles() const
    {
        QStringList files = QDir(dir.path()).entryList({"kavrel.sqlite3.defekt-*"}, QDir::Files);
        // A moved-aside database can bring its own -wal and -shm companions; they are dropped so
        // that each moved file counts once.
        files.removeIf([](const QString& f) { return f.endsWith("-wal") || f.endsWith("-shm"); });
        return files;
    }
};

// The trigger aborts the third write of the batch, after Zeile and c1 have already gone in. The
// commit must undo both and return an error that contains SQLite's message "refused" and says
// "nichts gespeichert". The old values must hold in this run and after reopening.
TEST_F(SettingsStoreFaultsTest, FailedBatchLeavesNothingBehind)
{
    auto store = SettingsStore::open(path).store;
    ASSERT_TRUE(store->write("Lager 1", "Zeile", "old").ok());
    // A write that the file refuses half-way through the batch.
    runSql("CREATE TRIGGER refuse BEFORE INSERT ON entries WHEN NEW.key = 'gerueste_lager' "
           "BEGIN SELECT RAISE(ABORT, 'refused'); END;");

    StoreBatch batch("Lager 1");
    batch.set("Zeile", "new");
    batch.set("c1", "Dorfzentrum  1");
    batch.set("gerueste_lager", "50");
    const WriteResult result = store->commit(batch);

    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(result.error.contains("refused")) << result.error.toStdString();
    EXPECT_TRUE(result.error.contains("nichts gespeichert")) << result.error.toStdString();
    EXPECT_EQ(store->read(u"Lager 1", u"Zeile"), "old");
    EXPECT_EQ(store->read(u"Lager 1", u"c1"), QString());

    // Closing the store before reopening makes the second store read only what reached the file.
    store.reset();
    auto reopened = SettingsStore::open(path).store;
    EXPECT_EQ(reopened->read(u"Lager 1", u"Zeile"), "old");
    EXPECT_EQ(reopened->read(u"Lager 1", u"c1"), QString());
}

TEST_F(SettingsStoreFaultsTest, FullDiskIsReportedAndStoresNothing)
{
    // SIGXFSZ is ignored because, by default, a write past RLIMIT_FSIZE kills the process;
    // ignored, the write fails with an error that the commit must report.
    auto store = SettingsStore::open(path).store;
    ASSERT_TRUE(store->write("mapoption", "name", "Insel").ok());

    // A file size limit stands in for a full disk; it holds for root as well.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limited = saved;
    // The limit is 64 KiB, while the batch holds 200 values of 2000 characters each, about 400,000
    // characters, so the commit must pass the limit.
    limited.rlim_cur = 64 * 1024;
    setrlimit(RLIMIT_FSIZE, &limited);

    StoreBatch batch("DorfZ 1");
    for (int i = 0; i < 200; ++i)
        batch.set(QString("key%1").arg(i), QString(2000, QChar('x')));
    const WriteResult result = store->commit(batch);
    // The old limit is restored right after the commit, before any assertion can end the test, so
    // the later writes and the reopening run without it.
    setrlimit(RLIMIT_FSIZE, &saved);

    ASSERT_FALSE(result.ok());
    EXPECT_EQ(store->read(u"DorfZ 1", u"key0"), QString());
    // After the failed batch, the same store still accepts ordinary writes, and the reopened file
    // holds the entries from before and after, but none of the batch.
    EXPECT_TRUE(store->write("mapoption", "message", "danach").ok());
    store.reset();
    auto reopened = SettingsStore::open(path).store;
    EXPECT_EQ(reopened->read(u"DorfZ 1", u"key0"), QString());
    EXPECT_EQ(reopened->read(u"mapoption", u"name"), "Insel");
    EXPECT_EQ(reopened->read(u"mapoption", u"message"), "danach");
}

TEST_F(SettingsStoreFaultsTest, CorruptFileIsKeptAsideAndANewOneTakesItsPlace)
{
    // 300 copies of a 20-byte line give 6000 bytes that are no database.
    const QByteArray garbage = QByteArray("this is no database\n").repeated(300);
    {
        // The inner scope closes the file, so the store opens it with all its bytes written.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(garbage);
    }

    // The garbage is kept aside byte for byte under the defekt pattern, and the notice names that
    // file. A second open finds a sound file and gives no notice.
    SettingsStore::Opened opened = SettingsStore::open(path);

    const QStringList aside = asideFiles();
    ASSERT_EQ(aside.size(), 1);
    QFile kept(dir.file(aside.first()));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), garbage);
    EXPECT_TRUE(opened.notice.contains(aside.first())) << opened.notice.toStdString();

    ASSERT_TRUE(opened.store->write("mapoption", "scape", "FourGods").ok());
    opened.store.reset();
    SettingsStore::Opened again = SettingsStore::open(path);
    EXPECT_TRUE(again.notice.isEmpty());
    EXPECT_EQ(again.store->read(u"mapoption", u"scape"), "FourGods");
}

TEST_F(SettingsStoreFaultsTest, ForeignDatabaseIsKeptAside)
{
    // A real SQLite file whose entries table has other columns is moved aside just as garbage is,
    // and a new file takes its place.
    runSql("CREATE TABLE entries(something_else INTEGER);");
    SettingsStore::Opened opened = SettingsStore::open(path);
    EXPECT_EQ(asideFiles().size(), 1);
    EXPECT_FALSE(opened.notice.isEmpty());
    EXPECT_TRUE(opened.store->write("mapoption", "scape", "TwoGods").ok());
}

// Because "blocker" is a plain file, nothing can be created below it. The store still works in
// memory, its notice says the entries last only until the end of the run, and the blocker is left
// as it was.
TEST_F(SettingsStoreFaultsTest, UnusablePlaceStillGivesAWorkingStoreAndSaysSo)
{
    // The folder of the store is a file: nothing can be created there.
    QFile blocker(dir.file("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SettingsStore::Opened opened = SettingsStore::open(dir.file("blocker/kavrel.sqlite3"));

    EXPECT_TRUE(opened.notice.contains("nur bis zum Ende dieses Programmlaufs")) << opened.notice.toStdString();
    ASSERT_TRUE(opened.store->write("mapoption", "scape", "TwoGods").ok());
    EXPECT_EQ(opened.store->read(u"mapoption", u"scape"), "TwoGods");
    EXPECT_TRUE(QFileInfo(dir.file("blocker")).isFile());
}

// Deleted or replaced under the running program: the next confirmation puts everything
// memory holds into the file at the same place, and says so once.
TEST_F(SettingsStoreFaultsTest, FileDeletedOrReplacedWhileRunningGetsBackAllThatWasConfirmed)
{
    struct Case {
        const char* what;
        std::function<void(SettingsStoreFaultsTest&, const QString& backup)> act;
        Entries lager1; // what the file at the place held of its own
        int known;      // entries the store knows at the confirmation
    };
    // A deleted file and an earlier copy both leave the store writing its three known entries. A
    // file from another store adds its own Lager 1 entry to that count (four), and that entry
    // survives beside everything memory held.
    const QList<Case> cases = {
        {"deleted", [](SettingsStoreFaultsTest& t, const QString&) { ASSERT_TRUE(QFile::remove(t.path)); }, {}, 3},
        {"replaced by an earlier copy",
         [](SettingsStoreFaultsTest& t, const QString& backup) {
             ASSERT_TRUE(QFile::remove(t.path));
             ASSERT_TRUE(QFile::rename(backup, t.path));
         },
         {},
         3},
        {"replaced by another store",
         [](SettingsStoreFaultsTest& t, const QString&) {
             const QString other = t.dir.file("other.sqlite3");
             ASSERT_TRUE(SettingsStore::open(other).store->write("LAGER 1", "Zeile", "fremd").ok());
             // ::rename replaces the existing file in one step, where QFile::rename refuses an
             // existing target; the store is left holding the file that was swapped out.
             ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(t.path).constData()), 0);
         },
         {{"Zeile", "fremd"}},
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path);
        auto store = SettingsStore::open(path).store;
        StoreBatch first("Hütte 1");
        first.set("homezeile", "alt");
        first.set("C1", "Dorfzentrum 1");
        ASSERT_TRUE(store->commit(first).ok());
        const QString backup = dir.file("backup.sqlite3");
        QFile::remove(backup);
        ASSERT_TRUE(QFile::copy(path, backup));
        // Section and key match regardless of case. This write changes the existing entry, and the
        // next run shows the first spelling "homezeile" with the new value.
        ASSERT_TRUE(store->write("HÜTTE 1", "HOMEZEILE", "neu").ok());
        ASSERT_TRUE(store->write("DorfZ 1", "Rasse", "NORSE").ok());

        c.act(*this, backup);
        const WriteResult result = store->write("Lager 2", "Zeile", "danach");
        ASSERT_TRUE(result.ok()) << result.error.toStdString();
        EXPECT_EQ(result.notice.toStdString(),
                  QStringLiteral("Die Einstellungsdatei „%1“ wurde während des Programmlaufs gelöscht oder ersetzt. Der "
                                 "Editor hat dort alle %2 Einträge gespeichert, die er kennt.")
                      .arg(shown())
                      .arg(c.known)
                      .toStdString());
        // The restoration is reported once; the following write gives no notice.
        const WriteResult next = store->write("Lager 2", "c1", "Dorfzentrum 1");
        EXPECT_TRUE(next.ok() && next.notice.isEmpty()) << next.notice.toStdString();
        EXPECT_EQ(store->read(u"Lager 1", u"zeile"), c.lager1.isEmpty() ? QString() : c.lager1.first().second);

        store.reset();
        auto nextRun = SettingsStore::open(path).store;
        // The next run sees the memory's values, such as "neu" and not the backup's "alt",
        // alongside the new Lager 2 entries, and nothing is moved aside.
        EXPECT_EQ(nextRun->entriesOf(u"hütte 1"), (Entries{{"homezeile", "neu"}, {"C1", "Dorfzentrum 1"}}));
        EXPECT_EQ(nextRun->entriesOf(u"DorfZ 1"), (Entries{{"Rasse", "NORSE"}}));
        EXPECT_EQ(nextRun->entriesOf(u"Lager 2"), (Entries{{"Zeile", "danach"}, {"c1", "Dorfzentrum 1"}}));
        EXPECT_EQ(nextRun->entriesOf(u"Lager 1"), c.lager1);
        EXPECT_TRUE(asideFiles().isEmpty());
    }
}

// The store notices the deletion only when it is destroyed, and writes its entries again then.
// Reopening finds the entry under a section name in different case.
TEST_F(SettingsStoreFaultsTest, FileDeletedAfterTheLastConfirmationIsWrittenAgainAtTheEnd)
{
    auto store = SettingsStore::open(path).store;
    ASSERT_TRUE(store->write("mapoption", "scape", "TwoGods").ok());
    ASSERT_TRUE(QFile::remove(path));
    store.reset();
    EXPECT_EQ(SettingsStore::open(path).store->entriesOf(u"MAPOPTION"), (Entries{{"scape", "TwoGods"}}));
}

// A file the program may not read or write stays where it is; memory takes the
// confirmations and writes them there at the first confirmation after the cause is gone.
TEST_F(SettingsStoreFaultsTest, FileWithoutPermissionStaysAndGetsTheConfirmationsOnceItMay)
{
    struct Case {
        const char* what;
        mode_t mode;
        QString notice;
        QString earlierValue; // of Hütte 1 / homezeile while the permission is missing
    };
    // With mode 0 nothing can be read, so Hütte 1 reads empty; with 0400 the file's entries are
    // read. Both keep new writes in memory without a notice and leave the file where it is.
    const QList<Case> cases = {
        {"not readable", 0,
         "Die Einstellungsdatei „%1“ lässt sich nicht lesen (keine Berechtigung). Sie ist nicht beschädigt und bleibt "
         "unverändert, wo sie ist; der Editor beginnt ohne ihre Einträge. Der Editor hält neue Eingaben im Speicher, "
         "bis er sie dort speichern kann; bis dahin gelten sie nur bis zum Ende dieses Programmlaufs.",
         ""},
        {"not writable", 0400,
         "Die Einstellungsdatei „%1“ darf nicht geschrieben werden (keine Schreibberechtigung). Der Editor liest ihre "
         "Einträge. Der Editor hält neue Eingaben im Speicher, bis er sie dort speichern kann; bis dahin gelten sie nur "
         "bis zum Ende dieses Programmlaufs.",
         "alt"},
    };
    const AsOrdinaryUser user(dir.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path);
        fillEarlierRun();
        const QByteArray before = bytes(path);
        // The permissions change only after fillEarlierRun has closed its store.
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.mode), 0);

        SettingsStore::Opened opened = SettingsStore::open(path);
        EXPECT_EQ(opened.notice.toStdString(), c.notice.arg(shown()).toStdString());
        EXPECT_EQ(opened.store->read(u"Hütte 1", u"homezeile"), c.earlierValue);
        const WriteResult kept = opened.store->write("Hütte 1", "HOMEZEILE", "neu");
        EXPECT_TRUE(kept.ok() && kept.notice.isEmpty()) << kept.error.toStdString() << kept.notice.toStdString();
        EXPECT_EQ(opened.store->read(u"hütte 1", u"homezeile"), "neu");
        EXPECT_TRUE(asideFiles().isEmpty());

        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
        // The bytes are compared only once the mode is back to 0600, since the unreadable case
        // cannot be read earlier. The file must have stayed unchanged while writes went to memory.
        EXPECT_EQ(bytes(path), before);
        const WriteResult written = opened.store->write("Lager 1", "Zeile", "danach");
        ASSERT_TRUE(written.ok()) << written.error.toStdString();
        // Only the one memory entry (Hütte 1 homezeile) is counted. After this write, the file's
        // other entries become readable as well, even in the mode-0 case.
        EXPECT_EQ(written.notice.toStdString(),
                  QStringLiteral("Die Einstellungsdatei „%1“ lässt sich wieder schreiben. Was bisher nur im Speicher "
                                 "stand (1 Eintrag), ist jetzt darin gespeichert.")
                      .arg(shown())
                      .toStdString());
        // The file's other entries are read now as well.
        EXPECT_EQ(opened.store->read(u"Hütte 1", u"c1"), "Dorfzentrum 1");

        opened.store.reset();
        auto nextRun = SettingsStore::open(path).store;
        EXPECT_EQ(nextRun->entriesOf(u"Hütte 1"), (Entries{{"homezeile", "neu"}, {"C1", "Dorfzentrum 1"}}));
        EXPECT_EQ(nextRun->read(u"DorfZ 1", u"Rasse"), "NORSE");
        EXPECT_EQ(nextRun->read(u"Lager 1", u"Zeile"), "danach");
    }
}

// A file of the earlier layout (version 0, without the column "born") that may not be
// written is read as it is, kept in memory like any read-only file, and never moved aside.
TEST_F(SettingsStoreFaultsTest, ReadOnlyFileOfTheEarlierLayoutIsUsedAsItIs)
{
    // Both journal modes are tried, since a read-only file in WAL mode is opened differently from
    // one with a rollback journal.
    for (const char* journal : {"DELETE", "WAL"}) {
        SCOPED_TRACE(journal);
        // Every file in the folder, logs included, is removed so that nothing from the other
        // journal mode carries over.
        for (const QString& file : QDir(dir.path()).entryList(QDir::Files))
            QFile::remove(dir.file(file));
        fillEarlierRun();
        // Dropping the column born and setting user_version to 0 gives the earlier layout, which
        // the store reads as it is without changing it.
        runSql(QByteArray("PRAGMA journal_mode=" + QByteArray(journal)
                          + "; ALTER TABLE entries DROP COLUMN born; PRAGMA user_version=0")
                   .constData());
        const QByteArray before = bytes(path);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
        const AsOrdinaryUser user(dir.path());

        SettingsStore::Opened opened = SettingsStore::open(path);
        EXPECT_EQ(opened.notice.toStdString(),
                  QStringLiteral("Die Einstellungsdatei „%1“ darf nicht geschrieben werden (keine Schreibberechtigung). "
                                 "Der Editor liest ihre Einträge. Der Editor hält neue Eingaben im Speicher, bis er sie "
                                 "dort speichern kann; bis dahin gelten sie nur bis zum Ende dieses Programmlaufs.")
                      .arg(shown())
                      .toStdString());
        EXPECT_EQ(opened.store->read(u"Hütte 1", u"homezeile"), "alt");
        const WriteResult kept = opened.store->write("Hütte 1", "homezeile", "neu");
        EXPECT_TRUE(kept.ok()) << kept.error.toStdString();
        EXPECT_EQ(opened.store->read(u"Hütte 1", u"homezeile"), "neu");
        opened.store.reset();
        EXPECT_TRUE(asideFiles().isEmpty());
        // Even after the store closes with "neu" in memory, the file keeps its bytes and nothing
        // is moved aside.
        EXPECT_EQ(bytes(path), before);
    }
}

// While the file could not be written, another copy that may write it changed entries:
// when memory's confirmations go in, what the other copy wrote later stays.
TEST_F(SettingsStoreFaultsTest, EntriesWrittenMeanwhileByAnotherCopyAreNotOverwrittenWithOlderOnes)
{
    // Root is needed so that the store opened outside AsOrdinaryUser can write a file that the
    // other store may only read.
    if (geteuid() != 0)
        GTEST_SKIP() << "needs a second user that may write the file";
    std::unique_ptr<SettingsStore> mine;
    {
        const AsOrdinaryUser user(dir.path());
        fillEarlierRun();
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0400), 0);
        // mine opens the file when it may only read it, so its two writes stay in memory.
        mine = SettingsStore::open(path).store;
        ASSERT_TRUE(mine->write("Hütte 1", "homezeile", "mine").ok());
        ASSERT_TRUE(mine->write("Lager 1", "Zeile", "mine").ok());
    }
    {
        auto other = SettingsStore::open(path).store;
        ASSERT_TRUE(other->write("LAGER 1", "zeile", "other, later").ok());
        ASSERT_TRUE(other->write("DorfZ 1", "Rasse", "AZTEC").ok());
    }
    const AsOrdinaryUser user(dir.path());
    // After this call, mine reads the other store's later Lager 1 value, while its own homezeile,
    // which the other store did not touch, stays.
    mine->expectOutsideChanges();
    EXPECT_EQ(mine->read(u"Lager 1", u"Zeile"), "other, later");
    EXPECT_EQ(mine->read(u"Hütte 1", u"homezeile"), "mine");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
    const WriteResult written = mine->write("Werkstatt 1", "Zeile", "danach");
    ASSERT_TRUE(written.ok()) << written.error.toStdString();
    // Only one entry is still waiting in memory: homezeile. The Lager 1 value was superseded by
    // the later write, so the notice counts 1 entry and the file keeps "other, later".
    EXPECT_EQ(written.notice.toStdString(),
              QStringLiteral("Die Einstellungsdatei „%1“ lässt sich wieder schreiben. Was bisher nur im Speicher "
                             "stand (1 Eintrag), ist jetzt darin gespeichert.")
                  .arg(shown())
                  .toStdString());
    mine.reset();

    auto nextRun = SettingsStore::open(path).store;
    EXPECT_EQ(nextRun->read(u"Hütte 1", u"homezeile"), "mine");
    EXPECT_EQ(nextRun->read(u"Lager 1", u"Zeile"), "other, later");
    EXPECT_EQ(nextRun->read(u"DorfZ 1", u"Rasse"), "AZTEC");
    EXPECT_EQ(nextRun->read(u"Werkstatt 1", u"Zeile"), "danach");
}

// A newer version marks its file with a higher user_version: it is read as far as it is
// understood and never written.
TEST_F(SettingsStoreFaultsTest, FileOfANewerVersionIsLeftAlone)
{
    struct Case {
        const char* what;
        const char* change;
        QString earlierValue;
    };
    // The stored user_version of 2 is above the editor's 1. After the column value is renamed,
    // nothing can be read, so homezeile reads empty. An added NOT NULL column still lets the
    // values be read ("alt"). In both cases writes stay in memory without a notice, and the file
    // keeps its bytes.
    const QList<Case> cases = {
        {"a renamed column", "ALTER TABLE entries RENAME COLUMN value TO text;", ""},
        {"a column this version cannot fill",
         "CREATE TABLE entries2(fold TEXT PRIMARY KEY, key TEXT NOT NULL, value TEXT NOT NULL, revision INTEGER NOT "
         "NULL, born INTEGER NOT NULL DEFAULT 0, owner TEXT NOT NULL) WITHOUT ROWID;"
         "INSERT INTO entries2 SELECT fold, key, value, revision, born, 'x' FROM entries;"
         "DROP TABLE entries; ALTER TABLE entries2 RENAME TO entries;",
         "alt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path);
        fillEarlierRun();
        runSql(c.change);
        runSql("PRAGMA user_version=2;");
        const QByteArray before = bytes(path);

        SettingsStore::Opened opened = SettingsStore::open(path);
        EXPECT_EQ(opened.notice.toStdString(),
                  QStringLiteral("Die Einstellungsdatei „%1“ stammt von einer neueren Version des Editors (Version 2, "
                                 "dieser Editor kennt Version 1). Sie bleibt unverändert: Der Editor liest aus ihr, was "
                                 "er versteht, und schreibt nichts hinein. Alle Eingaben gelten nur bis zum Ende dieses "
                                 "Programmlaufs.")
                      .arg(shown())
                      .toStdString());
        EXPECT_EQ(opened.store->read(u"Hütte 1", u"homezeile"), c.earlierValue);
        const WriteResult result = opened.store->write("Hütte 1", "homezeile", "neu");
        EXPECT_TRUE(result.ok() && result.notice.isEmpty()) << result.error.toStdString();
        EXPECT_EQ(opened.store->read(u"Hütte 1", u"homezeile"), "neu");
        opened.store.reset();
        EXPECT_EQ(bytes(path), before);
        EXPECT_TRUE(asideFiles().isEmpty());
    }
}

// Damage that opening alone does not meet: the quick check at the start finds it, and the
// file is handled as a damaged one, with what can be read taken over.
TEST_F(SettingsStoreFaultsTest, DamageFoundAtTheStartIsHandledLikeADamagedFile)
{
    // Each case damages a file filled by fillEarlierRun in a way that opening alone does not
    // reveal. The expected reason is the quick check's report, the schema finding or SQLite's
    // error. The store moves the file aside once, names the reason, the destination and the counts
    // in the notice, and starts a new file that opens without a notice in the next run.
    struct Case {
        const char* what;
        std::function<void(SettingsStoreFaultsTest&)> damage;
        QString reason;
        Entries hut; // what the new file holds of Hütte 1
        QString counts;
    };
    const QList<Case> cases = {
        {"a broken index page",
         [](SettingsStoreFaultsTest& t) {
             // Breaking the root page of the index entries_by_revision leaves the table pages
             // whole, so all three entries are taken over.
             t.breakPage(t.queryNumber("SELECT rootpage FROM sqlite_schema WHERE name = 'entries_by_revision'"));
         },
         "die Prüfung meldet „Page 4: btreeInitPage() returns error code 11“",
         {{"homezeile", "alt"}, {"C1", "Dorfzentrum 1"}},
         "3 Einträge; verloren: 0 Einträge"},
        {"a column the writes cannot fill",
         [](SettingsStoreFaultsTest& t) {
             // Rebuilding sections with a NOT NULL column colour leaves a table into which the
             // store's writes cannot insert rows, and the check reports that column.
             t.runSql("CREATE TABLE sections2(fold TEXT PRIMARY KEY, name TEXT NOT NULL, colour TEXT NOT NULL) "
                      "WITHOUT ROWID; INSERT INTO sections2 SELECT fold, name, 'rot' FROM sections;"
                      "DROP TABLE sections; ALTER TABLE sections2 RENAME TO sections;");
         },
         "die Tabelle „sections“ hat eine Spalte „colour“, die dieser Editor nicht füllen kann",
         {{"homezeile", "alt"}, {"C1", "Dorfzentrum 1"}},
         "3 Einträge; verloren: 0 Einträge"},
        {"a write-ahead log left beside a file restored from a backup",
         [](SettingsStoreFaultsTest& t) {
             const QString backup = t.dir.file("backup.sqlite3");
             ASSERT_TRUE(QFile::copy(t.path, backup));
             // Two hundred more sections are committed after the backup is copied, so the file and
             // its later log move on from the backup that is put back.
             StoreBatch more;
             for (int i = 0; i < 200; ++i)
                 more.set(QStringLiteral("Hütte %1").arg(i + 2), "homezeile", QString(100, QChar('y')));
             ASSERT_TRUE(SettingsStore::open(t.path).store->commit(more).ok());
             // Another run's writes, still in the log when the backup was put back.
             t.restoreBesideTheLogOf("UPDATE entries SET value = value || 'z'", backup);
         },
         "database disk image is malformed",
         {{"homezeile", "alt"}, {"C1", "Dorfzentrum 1"}},
         "3 Einträge; verloren: 0 Einträge"},
        {"a log whose pages pass the quick check, beside a file restored from a backup",
         [](SettingsStoreFaultsTest& t) {
             const QString backup = t.dir.file("backup.sqlite3");
             ASSERT_TRUE(QFile::copy(t.path, backup));
             // A later run changes an entry; at its end the file takes the change.
             ASSERT_TRUE(SettingsStore::open(t.path).store->write("Hütte 1", "homezeile", "neu").ok());
             // The run after it changes a value alone: its log holds a page of the table, none of the index.
             t.restoreBesideTheLogOf("UPDATE entries SET value = 'neuer' WHERE key = 'homezeile'", backup);
         },
         "die Prüfung meldet „row 3 missing from index entries_by_revision“",
         {{"homezeile", "neuer"}, {"C1", "Dorfzentrum 1"}},
         "3 Einträge; verloren: 0 Einträge"},
    };
    // Every file in the folder is removed first, so that no log or moved file from the previous
    // case counts.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& file : QDir(dir.path()).entryList(QDir::Files))
            QFile::remove(dir.file(file));
        fillEarlierRun();
        c.damage(*this);

        SettingsStore::Opened opened = SettingsStore::open(path);
        const QStringList aside = asideFiles();
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(opened.notice.toStdString(),
                  QStringLiteral("Die Einstellungsdatei „%1“ war beschädigt (%2). Sie wurde unverändert nach „%3“ "
                                 "verschoben. Übernommen in eine neue Einstellungsdatei: %4.")
                      .arg(shown(), c.reason, QDir::toNativeSeparators(dir.file(aside.first())), c.counts)
                      .toStdString());
        const WriteResult result = opened.store->write("mapoption", "scape", "FourGods");
        EXPECT_TRUE(result.ok() && result.notice.isEmpty()) << result.error.toStdString();
        opened.store.reset();

        SettingsStore::Opened nextRun = SettingsStore::open(path);
        EXPECT_EQ(nextRun.notice, QString());
        EXPECT_EQ(nextRun.store->read(u"mapoption", u"scape"), "FourGods");
        EXPECT_EQ(nextRun.store->entriesOf(u"Hütte 1"), c.hut);
    }
}

// Of a file with a broken page in its table, the entries on the other pages are taken over.
TEST_F(SettingsStoreFaultsTest, DamagedFileGivesUpOnlyTheEntriesOfItsBrokenPage)
{
    {
        // 300 sections of 100 characters each spread the entries over several leaf pages of the
        // table.
        auto store = SettingsStore::open(path).store;
        StoreBatch batch;
        for (int i = 1; i <= 300; ++i)
            batch.set(QStringLiteral("Hütte %1").arg(i), "homezeile", QString(100, QChar('h')));
        ASSERT_TRUE(store->commit(batch).ok());
    }
    // dbstat picks the fourth leaf page of entries, and its cell count is the number of entries
    // that must be lost. If it held 12, the notice would read 288 taken over and 12 lost.
    const qint64 page = queryNumber("SELECT pageno FROM dbstat WHERE name = 'entries' AND pagetype = 'leaf' "
                                    "ORDER BY pageno LIMIT 1 OFFSET 3");
    const QByteArray sql = "SELECT ncell FROM dbstat WHERE pageno = " + QByteArray::number(page);
    const qint64 lost = queryNumber(sql.constData());
    // The chosen page must hold entries, or the test would pass with nothing lost.
    ASSERT_GT(lost, 0);
    breakPage(page);

    SettingsStore::Opened opened = SettingsStore::open(path);
    const QStringList aside = asideFiles();
    ASSERT_EQ(aside.size(), 1);
    const QString counts = QStringLiteral("Übernommen in eine neue Einstellungsdatei: %1 Einträge; verloren: %2 Einträge.")
                               .arg(300 - lost)
                               .arg(lost);
    EXPECT_TRUE(opened.notice.endsWith(counts)) << opened.notice.toStdString();
    EXPECT_EQ(opened.store->size(), 300 - lost);
    opened.store.reset();
    // The new file keeps 300 minus the lost entries in this run and in the next.
    EXPECT_EQ(SettingsStore::open(path).store->size(), 300 - lost);
}

} // namespace
