#pragma once

#include "document/MapDocument.h"
#include "model/SharedState.h"
#include "store/SettingsStore.h"
#include "support/QtPrinting.h"
#include "support/TempDir.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

// A store, a map that reads it and an empty folder for the script, as one run of the
// editor has them.
class ScriptFixture : public ::testing::Test {
protected:
    ScriptFixture();

    void set(const QString& section, const QString& key, const QString& value);
    // Places an object of type `key`, each one at its own spot.
    int place(TypeKey key);
    // "Löschen" on the object at `index`: its record stays, far off the landscape.
    void deleteObject(int index);
    // Writes the script, expecting success, and returns the bytes of "<map name>.txt".
    QByteArray exported();
    // The files and folders in the script folder, hidden ones included.
    QStringList folderEntries() const;
    QByteArray fileBytes(const QString& name) const;
    void writeFile(const QString& name, const QByteArray& bytes) const;

    TempDir dir;
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<MapDocument> document;
    QString folder;

    SharedState& state() { return document->state(); }
    // The store and the map as the next run of the program finds them.
    void nextRun();
};

// The expected lines, each followed by CR LF.
QByteArray crlfLines(const QByteArrayList& lines);

// A whole script as the game expects it, written out by hand: the header with the
// landscape line (none when empty), map name and start message, the lines before the
// computer-player lines, those after them, and the weather trailer.
QByteArray expectedScript(const QByteArray& landscapeLine, const QByteArray& name, const QByteArray& message,
                          const QByteArrayList& beforePlayers, const QByteArrayList& afterPlayers);

inline const QByteArray kFourGods = "LOAD_LANDSCAPE (\".\\DATA\\LANDSCAPE\\MULTI_PLAYER\\MPM_4P_1.lnd\")";
inline const QByteArray kThreeGods = "LOAD_LANDSCAPE (\".\\DATA\\LANDSCAPE\\MULTI_PLAYER\\MPM_3P_1.lnd\")";
inline const QByteArray kTwoGods = "LOAD_LANDSCAPE (\".\\DATA\\LANDSCAPE\\MULTI_PLAYER\\MPM_2P_1.lnd\")";
