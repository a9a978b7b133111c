/*
 * Tests the backup warning of the main window. An autosave into a recovery folder that cannot take
 * the file raises one error box and a status label that stays until a write succeeds. A store too
 * new to be written keeps the label shown from the start. Faults are made and mended through the
 * file system around the autosave.
 */
#include "document/Autosave.h"
#include "document/MapDocument.h"
#include "support/AsOrdinaryUser.h"
#include "support/MapFixture.h"
#include "workspace/MainWindow.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <functional>
#include <sqlite3.h>

namespace {

const QString kLoss = QStringLiteral(" Bis wieder eine Sicherungskopie geschrieben werden kann, ginge bei einem Absturz "
                                     "verloren, was nicht gespeichert ist.");

class BackupWarningTest : public MapFixture {
protected:
    QLabel* warning() { return control<QLabel>(form1, "StatusSicherung"); }
};

// Autosave as a run has it, writing into a recovery folder that cannot take the file.
TEST_F(BackupWarningTest, ARecoveryFileThatCannotBeWrittenIsSaidOnceAndShownUntilOneIs)
{
    // Each fault breaks the folder, repairs it, and gives the reason expected after the file's
    // name, where "%1" is replaced by the folder.
    struct Fault {
        const char* what;
        std::function<void(const QString& folder)> make;
        std::function<void(const QString& folder)> mend;
        QString reason; // after the file's name
    };
    const Fault faults[] = {
        {"a folder that may not be written",
         [](const QString& folder) {
             QDir().mkpath(folder);
             // Read and execute but no write for the owner, so nothing can be created inside.
             QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
         },
         [](const QString& folder) {
             QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
         },
         "Sie ließ sich nicht anlegen (Zugriff verweigert)."},
        {"a file in the folder's place", [](const QString& folder) { QFile(folder).open(QIODevice::WriteOnly); },
         [](const QString& folder) { QFile::remove(folder); }, "Den Ordner „%1“ gibt es nicht."},
    };
    int run = 0;
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.what);
        // Each fault gets its own folder, wiederherstellung1 then wiederherstellung2, so the first
        // fault's leftovers cannot affect the second.
        const QString folder = dir.file(QStringLiteral("wiederherstellung%1").arg(++run));
        fault.make(folder);
        reporter.boxes.clear();
        Autosave autosave(program->document(), folder);
        // The written signal goes to the program as in a run; its problem text drives both the
        // error box and the label.
        QObject::connect(&autosave, &Autosave::written, &autosave,
                         [this](const QString& problem) { program->recoveryWritten(problem); });
        const QString shown = QDir::toNativeSeparators(autosave.path());
        const QString problem = "Die Sicherungskopie „" + shown + "“ wurde nicht geschrieben. "
            + QString(fault.reason).replace("%1", QDir::toNativeSeparators(folder));
        EXPECT_FALSE(warning()->isVisible());

        // Three changes and three failed writes must still leave exactly one error box, while the
        // label stays shown after each.
        for (int change = 0; change < 3; ++change) {
            placeAt("Zitadelle", 30 + 40 * change, 30);
            {
                const AsOrdinaryUser user(dir.path());
                autosave.writeNow();
                autosave.waitForWrites();
            }
            EXPECT_EQ(reporter.errors(), QStringList{problem + kLoss}) << "said once";
            EXPECT_TRUE(warning()->isVisible());
            EXPECT_EQ(warning()->text(), "Keine Sicherungskopie: " + problem);
        }

        // After mending, one successful write creates the file and hides the label without adding
        // a box, so the error count stays 1.
        fault.mend(folder);
        placeAt("Zitadelle", 30, 90);
        autosave.writeNow();
        autosave.waitForWrites();
        EXPECT_TRUE(QFile::exists(autosave.path()));
        EXPECT_FALSE(warning()->isVisible());
        EXPECT_EQ(reporter.errors().size(), 1);
        autosave.discard();
    }
}

// A store of a newer version is read, never written: what is confirmed lives in memory only.
TEST_F(BackupWarningTest, AStoreKeptOnlyInMemoryIsShownForTheWholeRun)
{
    const QString path = dir.file("neuer.sqlite3");
    sqlite3* db = nullptr;
    // user_version 99 makes the store open this file as a newer version that it only reads.
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA user_version=99", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    // The old program is reset before store is reassigned, since it was built over the previous
    // store.
    program.reset();
    store = SettingsStore::open(path).store;
    program = std::make_unique<Program>(*store, reporter);
    program->showMainWindow();
    form1 = &program->mainWindow();

    // The label is shown without any write having been tried.
    EXPECT_TRUE(warning()->isVisible());
    EXPECT_EQ(warning()->text(), "Keine Sicherungskopie: Die Einstellungsdatei „" + QDir::toNativeSeparators(path)
                                     + "“ lässt sich nicht schreiben; Eingaben stehen nur im Speicher.");
}

} // namespace
