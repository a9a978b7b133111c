/*
 * Tests SettingsStore against a fresh SQLite file per test: empty and missing values, round trips
 * across a reopen, names matched without regard to case (umlauts included), the spelling and order
 * kept from a name's first write, reading a file of the older table layout, batches, and how two
 * copies open on one file see each other's writes. Every test opens the store through openStore. A
 * copy keeps showing what it last read until it calls expectOutsideChanges, writes itself, or sees
 * a round of the event loop after followEventLoop.
 */
#include "store/SettingsStore.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// A non-empty notice from open fails the test, but the store is still handed back, so the test can
// go on.
std::unique_ptr<SettingsStore> openStore(const QString& path)
{
    SettingsStore::Opened opened = SettingsStore::open(path);
    EXPECT_TRUE(opened.notice.isEmpty()) << opened.notice.toStdString();
    return std::move(opened.store);
}

class SettingsStoreTest : public ::testing::Test {
protected:
    TempDir dir;
    // The file lies two folders down in the test's temp folder.
    QString path = dir.file("config/kavrel/kavrel.sqlite3");
};

// An empty value reads exactly like an entry that was never written.
TEST_F(SettingsStoreTest, MissingEntryReadsAsEmptyText)
{
    auto store = openStore(path);
    EXPECT_EQ(store->read(u"mapoption", u"name"), QString());
    EXPECT_TRUE(store->write("mapoption", "name", "").ok());
    EXPECT_EQ(store->read(u"mapoption", u"name"), QString());
}

TEST_F(SettingsStoreTest, ValuesSurviveReopenExactly)
{
    // The values cover spaces inside keys, leading and trailing spaces, quotes, a tab, umlauts,
    // symbols outside Latin-1 and an empty value, all of which must come back unchanged.
    const QList<std::array<QString, 3>> entries = {
        {"mapoption", "scape", "fourgods"},
        {"mapoption", "magchance 12", "0,2"},
        {"Hütte 1", "homezeile", "CREATE_ABODE(0, \"1754.28,3191.23\", \"CELTIC_ABODE_A\", 0, 1000, 0, 0)"},
        {"GrHütte 10", "c1", "  Dorfzentrum 1  "},
        {"DorfZ 1", "Spell1bucode", ""},
        {"DorfZ 1", "bes", "Ärger \"quoted\" \t € ✓"},
    };
    {
        auto store = openStore(path);
        for (const auto& [section, key, value] : entries)
            ASSERT_TRUE(store->write(section, key, value).ok());
    }
    auto reopened = openStore(path);
    for (const auto& [section, key, value] : entries)
        EXPECT_EQ(reopened->read(section, key), value) << section.toStdString() << "/" << key.toStdString();
    // Six pairs give a size of 6, so the empty value in "DorfZ 1" still counts as an entry even
    // though it reads like a missing one.
    EXPECT_EQ(reopened->size(), entries.size());
}

TEST_F(SettingsStoreTest, TextTheFileCannotHoldReadsAsTheNextRunFindsIt)
{
    // A lone half of a surrogate pair has no UTF-8 form; the file holds "?" in its place.
    const QString pasted = QString("Dorf") + QChar(0xd800) + "zentrum";
    // The same copy hands back the stored form at once, through write and commit alike, not only
    // after a reopen.
    const QString kept = "Dorf?zentrum";
    auto store = openStore(path);
    ASSERT_TRUE(store->write("Hütte 1", "c1", pasted).ok());
    StoreBatch batch("Hütte 2");
    batch.set("c1", pasted);
    ASSERT_TRUE(store->commit(batch).ok());
    EXPECT_EQ(store->read(u"Hütte 1", u"c1"), kept);
    EXPECT_EQ(store->read(u"Hütte 2", u"c1"), kept);
    EXPECT_EQ(openStore(path)->read(u"Hütte 1", u"c1"), kept);
}

TEST_F(SettingsStoreTest, NamesMatchWithoutRegardToCaseUmlautsIncluded)
{
    auto store = openStore(path);
    ASSERT_TRUE(store->write("Hütte 1", "Centercode", "first").ok());
    const QList<std::pair<QString, QString>> spellings = {
        {"Hütte 1", "centercode"}, {"HÜTTE 1", "CENTERCODE"}, {"hütte 1", "CenterCode"}};
    for (const auto& [section, key] : spellings)
        EXPECT_EQ(store->read(section, key), "first") << section.toStdString();

    ASSERT_TRUE(store->write("HÜTTE 1", "centercode", "second").ok());
    EXPECT_EQ(store->read(u"Hütte 1", u"Centercode"), "second");
    // Size stays 1: the write under other casing replaced the entry and did not add a second one.
    EXPECT_EQ(store->size(), 1);
    EXPECT_EQ(store->read(u"Hutte 1", u"centercode"), QString()); // "u" is not "ü"
}

TEST_F(SettingsStoreTest, KeepsTheSpellingFirstWritten)
{
    {
        auto store = openStore(path);
        ASSERT_TRUE(store->write("Hütte 1", "Centercode", "a").ok());
        ASSERT_TRUE(store->write("HÜTTE 1", "CENTERCODE", "b").ok());
        ASSERT_TRUE(store->write("HÜTTE 1", "c1", "c").ok());
    }
    // The file is opened with SQLite directly, to see the names as they are stored rather than as
    // the store reports them.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    auto column = [db](const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
        QStringList values;
        while (sqlite3_step(stmt) == SQLITE_ROW)
            values << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        return values;
    };
    // One row, spelled as first written, although the later writes used "HÜTTE 1".
    EXPECT_EQ(column("SELECT name FROM sections"), QStringList{"Hütte 1"});
    // "Centercode" comes before "c1" because ORDER BY compares text by bytes, and 'C' (0x43) is
    // below 'c' (0x63).
    EXPECT_EQ(column("SELECT key FROM entries ORDER BY key"), (QStringList{"Centercode", "c1"}));
    sqlite3_close(db);
}

using Entries = QList<std::pair<QString, QString>>;

TEST_F(SettingsStoreTest, EntriesOfASectionKeepSpellingAndOrderOfTheirFirstWrite)
{
    // Order follows each key's first write: "Zeile" from the first batch ahead of "ÄrgerZeile",
    // and "alpha" last; values are the latest ones, for example "ZEILE" later set z3.
    const Entries expected = {{"Zeile", "z3"}, {"c1", "Dorfzentrum 1"}, {"ÄrgerZeile", "ä"}, {"alpha", "a2"}};
    {
        auto store = openStore(path);
        StoreBatch first("GrHütte 10");
        first.set("Zeile", "z1");
        first.set("c1", "Dorfzentrum 1");
        ASSERT_TRUE(store->commit(first).ok());
        ASSERT_TRUE(store->write("GRHÜTTE 10", "ÄrgerZeile", "ä").ok());
        StoreBatch later("grhütte 10");
        later.set("ZEILE", "z3");
        later.set("alpha", "a1");
        ASSERT_TRUE(store->commit(later).ok());
        ASSERT_TRUE(store->write("GrHütte 10", "ALPHA", "a2").ok());
        ASSERT_TRUE(store->write("Hütte 1", "homezeile", "other section").ok());
        // The section is asked for in yet another casing.
        EXPECT_EQ(store->entriesOf(u"grhÜtte 10"), expected);
    }
    auto reopened = openStore(path);
    EXPECT_EQ(reopened->entriesOf(u"GRHÜTTE 10"), expected);
    EXPECT_EQ(reopened->entriesOf(u"Hütte 1"), (Entries{{"homezeile", "other section"}}));
    EXPECT_EQ(reopened->entriesOf(u"Hütte 2"), Entries());
    EXPECT_EQ(reopened->entriesOf(u"Hutte 1"), Entries());

    // A copy that learns of the keys from the file sees the same order.
    auto second = openStore(path);
    ASSERT_TRUE(reopened->write("DorfZ 1", "Rasse", "NORSE").ok());
    StoreBatch batch("dorfz 1");
    batch.set("Zwei", "2");
    batch.set("Centercode", "c");
    ASSERT_TRUE(reopened->commit(batch).ok());
    // This copy was opened before these writes, so it learns the keys only from the file, yet gets
    // them in write order, not name order.
    second->expectOutsideChanges();
    EXPECT_EQ(second->entriesOf(u"DORFZ 1"), (Entries{{"Rasse", "NORSE"}, {"Zwei", "2"}, {"Centercode", "c"}}));
}

TEST_F(SettingsStoreTest, FileOfTheFirstVersionKeepsItsEntriesInTheOrderOfTheirNames)
{
    // Raw SQLite does not create folders, so they are made here.
    QDir().mkpath(QFileInfo(path).absolutePath());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    const char* sql = "CREATE TABLE sections(fold TEXT PRIMARY KEY, name TEXT NOT NULL) WITHOUT ROWID;"
                      "CREATE TABLE entries(fold TEXT PRIMARY KEY, key TEXT NOT NULL, value TEXT NOT NULL,"
                      " revision INTEGER NOT NULL) WITHOUT ROWID;"
                      "CREATE INDEX entries_by_revision ON entries(revision);"
                      "INSERT INTO sections VALUES('hütte 1', 'Hütte 1');"
                      "INSERT INTO entries VALUES('hütte 1' || char(0) || 'homezeile', 'homezeile', 'h', 1);"
                      "INSERT INTO entries VALUES('hütte 1' || char(0) || 'c1', 'C1', 'c', 2);";
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);

    {
        auto store = openStore(path);
        // Entries of the older layout come out in the order of their names ("C1" before
        // "homezeile"), even though "homezeile" has the lower revision.
        EXPECT_EQ(store->entriesOf(u"HÜTTE 1"), (Entries{{"C1", "c"}, {"homezeile", "h"}}));
        ASSERT_TRUE(store->write("Hütte 1", "Alter", "3").ok());
    }
    // "Alter" is placed after the older entries, although "alter" sorts before "c1" by name.
    EXPECT_EQ(openStore(path)->entriesOf(u"hütte 1"), (Entries{{"C1", "c"}, {"homezeile", "h"}, {"Alter", "3"}}));
}

TEST_F(SettingsStoreTest, BatchGoesInTogether)
{
    auto store = openStore(path);
    StoreBatch batch("DorfZ 1");
    for (int i = 1; i <= 30; ++i)
        batch.set(QString("key%1").arg(i), QString::number(i));
    // This set names its own section, so one batch reaches both "DorfZ 1" and "mapoption".
    batch.set("mapoption", "name", "Insel");
    ASSERT_TRUE(store->commit(batch).ok());
    EXPECT_EQ(store->read(u"dorfz 1", u"KEY30"), "30");
    EXPECT_EQ(store->read(u"mapoption", u"name"), "Insel");
}

TEST_F(SettingsStoreTest, SecondCopySeesWhatTheFirstCommitted)
{
    auto first = openStore(path);
    auto second = openStore(path);

    ASSERT_TRUE(first->write("DorfZ 1", "Rasse", "NORSE").ok());
    second->expectOutsideChanges();
    EXPECT_EQ(second->read(u"DorfZ 1", u"Rasse"), "NORSE");

    // The second copy writes without having looked again: nothing of the first is lost.
    ASSERT_TRUE(first->write("DorfZ 2", "Rasse", "AZTEC").ok());
    // The second copy has not called expectOutsideChanges since the first wrote "DorfZ 2", yet its
    // write keeps that entry, and its next read sees it.
    ASSERT_TRUE(second->write("DorfZ 3", "Rasse", "GREEK").ok());
    EXPECT_EQ(second->read(u"DorfZ 2", u"Rasse"), "AZTEC");
    first->expectOutsideChanges();
    EXPECT_EQ(first->read(u"DorfZ 3", u"Rasse"), "GREEK");
    ASSERT_TRUE(first->write("DorfZ 4", "Rasse", "INDIAN").ok());
    second->expectOutsideChanges();
    EXPECT_EQ(second->read(u"DorfZ 4", u"Rasse"), "INDIAN");

    // A copy opened fresh finds all four sections, whichever copy wrote them.
    auto third = openStore(path);
    for (const char* section : {"DorfZ 1", "DorfZ 2", "DorfZ 3", "DorfZ 4"})
        EXPECT_FALSE(third->read(QString(section), u"Rasse").isEmpty()) << section;
}

TEST_F(SettingsStoreTest, ReadsOfOneActionSeeOneState)
{
    auto first = openStore(path);
    auto second = openStore(path);
    ASSERT_TRUE(first->write("mapoption", "name", "alt").ok());
    second->expectOutsideChanges();
    EXPECT_EQ(second->read(u"mapoption", u"name"), "alt");
    ASSERT_TRUE(first->write("mapoption", "name", "neu").ok());
    // Still "alt": without expectOutsideChanges the copy keeps the state it read last.
    EXPECT_EQ(second->read(u"mapoption", u"name"), "alt");
    second->expectOutsideChanges();
    EXPECT_EQ(second->read(u"mapoption", u"name"), "neu");
}

TEST_F(SettingsStoreTest, EveryRoundOfTheEventLoopLooksForTheOtherCopysWrites)
{
    auto mine = openStore(path);
    // Following starts before the other copy exists.
    mine->followEventLoop();
    auto other = openStore(path);
    EXPECT_EQ(mine->read(u"mapoption", u"scape"), QString());
    ASSERT_TRUE(other->write("mapoption", "scape", "TwoGods").ok());
    // The posted timer gives the loop an event, so processEvents with WaitForMoreEvents returns
    // instead of waiting.
    QTimer::singleShot(0, [] {}); // one round of the loop, as any user action is
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(mine->read(u"mapoption", u"scape"), "TwoGods");
}

} // namespace
