#include "store/SettingsStore.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

namespace {

class SettingsStoreFaultsTest : public ::testing::Test {
protected:
    TempDir dir;
    QString path = dir.file("kavrel.sqlite3");

    void runSql(const char* sql)
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    QStringList asideFiles() const
    {
        QStringList files = QDir(dir.path()).entryList({"kavrel.sqlite3.defekt-*"}, QDir::Files);
        files.removeIf([](const QString& f) { return f.endsWith("-wal") || f.endsWith("-shm"); });
        return files;
    }
};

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

    store.reset();
    auto reopened = SettingsStore::open(path).store;
    EXPECT_EQ(reopened->read(u"Lager 1", u"Zeile"), "old");
    EXPECT_EQ(reopened->read(u"Lager 1", u"c1"), QString());
}

TEST_F(SettingsStoreFaultsTest, FullDiskIsReportedAndStoresNothing)
{
    auto store = SettingsStore::open(path).store;
    ASSERT_TRUE(store->write("mapoption", "name", "Insel").ok());

    // A file size limit stands in for a full disk; it holds for root as well.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limited = saved;
    limited.rlim_cur = 64 * 1024;
    setrlimit(RLIMIT_FSIZE, &limited);

    StoreBatch batch("DorfZ 1");
    for (int i = 0; i < 200; ++i)
        batch.set(QString("key%1").arg(i), QString(2000, QChar('x')));
    const WriteResult result = store->commit(batch);
    setrlimit(RLIMIT_FSIZE, &saved);

    ASSERT_FALSE(result.ok());
    EXPECT_EQ(store->read(u"DorfZ 1", u"key0"), QString());
    EXPECT_TRUE(store->write("mapoption", "message", "danach").ok());
    store.reset();
    auto reopened = SettingsStore::open(path).store;
    EXPECT_EQ(reopened->read(u"DorfZ 1", u"key0"), QString());
    EXPECT_EQ(reopened->read(u"mapoption", u"name"), "Insel");
    EXPECT_EQ(reopened->read(u"mapoption", u"message"), "danach");
}

TEST_F(SettingsStoreFaultsTest, CorruptFileIsKeptAsideAndANewOneTakesItsPlace)
{
    const QByteArray garbage = QByteArray("this is no database\n").repeated(300);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(garbage);
    }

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
    runSql("CREATE TABLE entries(something_else INTEGER);");
    SettingsStore::Opened opened = SettingsStore::open(path);
    EXPECT_EQ(asideFiles().size(), 1);
    EXPECT_FALSE(opened.notice.isEmpty());
    EXPECT_TRUE(opened.store->write("mapoption", "scape", "TwoGods").ok());
}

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

} // namespace
