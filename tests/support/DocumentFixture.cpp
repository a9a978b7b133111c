/*
 * Gives tests a store file in their own temp folder, a way to reopen it, a way to make its writes
 * fail as on a full disk, and helpers that act on a MapDocument through its shared state.
 * refuseStoreWrites adds two triggers to the file and allowStoreWrites drops them, so
 * allowStoreWrites must follow refuseStoreWrites. The document helpers set the shared state first
 * and then call the document.
 */
#include "support/DocumentFixture.h"

#include <QFile>
#include <sqlite3.h>

StoreFixture::StoreFixture()
{
    // Landscape pictures are kept with the test's files, not in the user's cache.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(dir.file("cache")));
    // The notice from open is not checked here, unlike in openStore.
    store = SettingsStore::open(dir.file("kavrel/kavrel.sqlite3")).store;
}

std::unique_ptr<SettingsStore> StoreFixture::reopenStore() const
{
    // The fixture's own store stays open, so this is a second copy on the same file.
    return SettingsStore::open(store->path()).store;
}

void StoreFixture::refuseStoreWrites()
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(store->path().toUtf8().constData(), &db), SQLITE_OK);
    // Every insert into or update of entries is stopped with SQLite's full-disk message; the
    // sections table and deletes are left alone.
    const char* sql = "CREATE TRIGGER full_insert BEFORE INSERT ON entries "
                      "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END;"
                      "CREATE TRIGGER full_update BEFORE UPDATE ON entries "
                      "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END;";
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

void StoreFixture::allowStoreWrites()
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(store->path().toUtf8().constData(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "DROP TRIGGER full_insert; DROP TRIGGER full_update;", nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
}

int placeObject(MapDocument& document, TypeKey key, qint16 x, qint16 y)
{
    SharedState& state = document.state();
    state.mouseX = x;
    state.mouseY = y;
    // The placement takes its position from the shared mouse coordinates set just above.
    return document.place(key);
}

void deleteCurrentObject(MapDocument& document)
{
    SharedState& state = document.state();
    // Finding the first hit sets currentIndex, which names the object to delete.
    state.scanFirstHit();
    document.deleteObject(state.currentIndex);
}
