#pragma once

#include "document/MapDocument.h"
#include "store/SettingsStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <memory>

enum class TypeKey;

// A fresh store file per test, in the test's own folder.
class StoreFixture : public ::testing::Test {
protected:
    StoreFixture();

    // Reopens the store file, as a new run of the program would find it.
    std::unique_ptr<SettingsStore> reopenStore() const;
    QString read(const QString& section, const QString& key) { return store->read(section, key); }
    // From now on every write to the store file fails, as on a full disk.
    void refuseStoreWrites();
    // Takes refuseStoreWrites() back: the disk has room again.
    void allowStoreWrites();

    TempDir dir;
    std::unique_ptr<SettingsStore> store;
};

// Creates the record of a new object at map-view position (x, y), as a placement does.
int placeObject(MapDocument& document, TypeKey key, qint16 x, qint16 y);
// "Löschen" in the action dialog: the object under the last mouse position, or else the
// current one, goes far outside the landscape.
void deleteCurrentObject(MapDocument& document);

// A map as a document over a fresh store, without windows: for the rules.
class DocumentFixture : public StoreFixture {
protected:
    int place(TypeKey key, qint16 x, qint16 y) { return placeObject(document, key, x, y); }
    void deleteCurrent() { deleteCurrentObject(document); }
    SharedState& state() { return document.state(); }

    MapDocument document{*store};
};
