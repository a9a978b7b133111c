/*
 * Checks crash recovery end to end: each test starts the child editor as a separate process with
 * its own data and config folders, waits for its autosave to write a recovery file, then kills it
 * or lets it end, and inspects the folder or offers the left work to the fixture's own program.
 * Polling helpers wait up to 20 seconds for files, file changes or output lines. The reporter's
 * answers choose the button pressed in the recovery question.
 */
#include "app/MapFiles.h"
#include "document/Autosave.h"
#include "document/MapDocument.h"
#include "document/RecoveryFile.h"
#include "support/ProgramFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <functional>

namespace {

// Runs of the real editor in processes of their own, killed or ended as a user's would be.
class RecoveryTest : public ProgramFixture {
protected:
    // All data of the child runs lives under this folder in the fixture's directory; a run with
    // XDG_DATA_HOME set to home/data writes its copies to the recovery folder below.
    QString home = dir.file("home");
    QString folder = home + "/data/tolmarix/wiederherstellung";

    std::unique_ptr<QProcess> startRun(const char* mode)
    {
        auto run = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // offscreen lets the child build its windows without a display.
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        // Pointing both XDG folders into home keeps the child's recovery files, locks and settings
        // apart from the user's own.
        environment.insert("XDG_DATA_HOME", home + "/data");
        environment.insert("XDG_CONFIG_HOME", home + "/config");
        environment.insert("TOLMARIX_CHILD", mode);
        run->setProcessEnvironment(environment);
        // A failed start fails the test but still returns the process object.
        run->start(QStringLiteral(TOLMARIX_RECOVERY_CHILD), {});
        EXPECT_TRUE(run->waitForStarted());
        return run;
    }

    QStringList recoveryFiles() const
    {
        return QDir(folder).entryList({"*.tolmarix-wiederherstellung"}, QDir::Files);
    }

    // Waits until `count` recovery files are there: the autosave writes a moment after a change.
    bool waitForRecoveryFiles(int count)
    {
        QElapsedTimer waited;
        waited.start();
        while (recoveryFiles().size() < count && waited.elapsed() < 20000)
            QTest::qWait(50);
        // Checked again after the loop, so running out of time returns false.
        return recoveryFiles().size() >= count;
    }

    static QByteArray fileBytes(const QString& path)
    {
        QFile file(path);
        // A missing or unreadable file yields empty bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static bool waitFor(const std::function<bool()>& done)
    {
        QElapsedTimer waited;
        waited.start();
        // Polls every 20 ms while Qt's event loop runs, for at most 20 seconds.
        while (!done() && waited.elapsed() < 20000)
            QTest::qWait(20);
        return done();
    }

    static bool waitForOutput(QProcess& run, const QByteArray& line)
    {
        QByteArray output;
        return waitFor([&] {
            // readAllStandardOutput drains what it returns, so output is kept across polls and a
            // line split over two reads is still found.
            output += run.readAllStandardOutput();
            return output.contains(line);
        });
    }

    static void kill(QProcess& run)
    {
        run.kill(); // SIGKILL: nothing of the program runs any more
        // Waiting for the end leaves the folder exactly as the dead run left it before the next
        // step reads it.
        run.waitForFinished();
    }
};

TEST_F(RecoveryTest, AKilledRunIsOfferedAndRestoredAsUnsaved)
{
    auto run = startRun("kill");
    ASSERT_TRUE(waitForRecoveryFiles(1)) << run->readAllStandardError().toStdString();
    kill(*run);

    reporter.answers = {"Wiederherstellen"};
    // The program finds the killed run's file and asks once; answering "Wiederherstellen" loads
    // the work and returns true.
    ASSERT_TRUE(program->files().offerLeftWork(folder));
    ASSERT_EQ(reporter.questions.size(), 1);
    EXPECT_TRUE(reporter.questions[0].startsWith("Tolmarix wurde beendet, ohne dass die Änderungen an der Karte "
                                                 "„Unbenannt“ gespeichert wurden. Ihr Stand vom "))
        << reporter.questions[0].toStdString();
    EXPECT_EQ(reporter.questionButtons[0], (QStringList{"Wiederherstellen", "Verwerfen"}));

    const MapDocument& document = program->document();
    // The child placed a citadel and a hut at mouseX 200, confirmed the hut with this homezeile
    // and a carried tribe code, and set the landscape; all of it must come back.
    ASSERT_EQ(document.state().count(), 2);
    EXPECT_EQ(document.objects()[2].name, "Hütte 1");
    EXPECT_EQ(document.objects()[2].x, 200);
    EXPECT_EQ(document.entries().read(u"Hütte 1", u"homezeile"),
              "CREATE_ABODE(0, \"1854.28,3241.23\", \"NORSE_ABODE_A\", 0, 1000, 0, 0)");
    EXPECT_EQ(document.entries().read(u"mapoption", u"scape"), "TwoGods");
    EXPECT_EQ(document.carried().value("town.tribeCode"), "NORSE");
    EXPECT_TRUE(document.isModified()) << "a restored map counts as unsaved";
    EXPECT_EQ(recoveryFiles().size(), 1) << "kept until a newer copy takes its place";
}

// A run that dies at any moment after "Wiederherstellen" leaves the same work, or newer.
TEST_F(RecoveryTest, ARunThatDiesAfterRestoringLeavesTheWorkAgain)
{
    struct Moment {
        const char* what;
        const char* mode;
        int afterMs;
        bool newerCopy; // killed once the copy after restoring is written
        int objects;
    };
    const Moment moments[] = {
        {"at once", "restore", 0, false, 2},
        {"a moment later", "restore", 300, false, 2},
        {"before the first copy of its own", "restore", Autosave::kQuietMs - 500, false, 2},
        {"once the restored map was written again", "restore", 0, true, 2},
        {"once one more object was placed and written", "restore-and-place", 0, true, 3},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.what);
        // Each moment starts from an empty home, so no file of an earlier moment can be found.
        QDir(home).removeRecursively();
        auto first = startRun("kill");
        ASSERT_TRUE(waitForRecoveryFiles(1));
        kill(*first);
        const QString left = QDir(folder).filePath(recoveryFiles().value(0));
        // The killed run's copy, kept to tell when the restored run has written over the same
        // file.
        const QByteArray before = fileBytes(left);

        auto restored = startRun(moment.mode);
        // restore-and-place prints "restored" before placing, so waiting for "placed" makes sure
        // the third object exists.
        ASSERT_TRUE(waitForOutput(*restored, moment.mode == QByteArray("restore") ? "restored" : "placed"))
            << restored->readAllStandardError().toStdString();
        // The third moment kills the run half a second short of Autosave::kQuietMs after the
        // marker.
        QTest::qWait(moment.afterMs);
        if (moment.newerCopy)
            ASSERT_TRUE(waitFor([&] { return fileBytes(left) != before; }));
        kill(*restored);

        // Whatever the moment, exactly one left file holds the work, with the hut as second object
        // and its statement unchanged.
        std::vector<recovery::Left> again = recovery::findLeft(folder);
        ASSERT_EQ(again.size(), 1u);
        const MapContent& work = again[0].content;
        ASSERT_EQ(int(work.objects.size()), moment.objects);
        EXPECT_EQ(work.objects[1].name, "Hütte 1");
        const OwnSection* hut = findOwnSection(work.sections, u"Hütte 1");
        ASSERT_NE(hut, nullptr);
        EXPECT_EQ(hut->entries.at(0).value.toString(),
                  "CREATE_ABODE(0, \"1854.28,3241.23\", \"NORSE_ABODE_A\", 0, 1000, 0, 0)");
    }
}

TEST_F(RecoveryTest, DroppedWorkIsGoneAndANormalEndLeavesNothing)
{
    auto killed = startRun("kill");
    ASSERT_TRUE(waitForRecoveryFiles(1));
    kill(*killed);
    reporter.answers = {"Verwerfen"};
    // "Verwerfen" removes the file and loads nothing, so offerLeftWork returns false and the
    // document stays empty.
    EXPECT_FALSE(program->files().offerLeftWork(folder));
    EXPECT_TRUE(recoveryFiles().isEmpty());
    EXPECT_EQ(program->document().state().count(), 0);

    auto ended = startRun("end");
    // The end run exits on its own once its recovery file exists; 20 seconds bound the wait.
    ASSERT_TRUE(ended->waitForFinished(20000));
    EXPECT_EQ(ended->exitCode(), 0) << ended->readAllStandardError().toStdString();
    EXPECT_TRUE(ended->readAllStandardOutput().contains("changed"));
    EXPECT_TRUE(recoveryFiles().isEmpty()) << "the run ended by the user's choice";
    // A run ended by the user's choice removes its lock as well as its copy.
    EXPECT_TRUE(QDir(folder).entryList({"*.lock"}, QDir::Files).isEmpty());
}

// Two copies never take each other's recovery file: only the one that died is offered.
TEST_F(RecoveryTest, TheFileOfARunningCopyIsNotOffered)
{
    auto first = startRun("kill");
    auto second = startRun("kill");
    // Each running copy writes a file of its own.
    ASSERT_TRUE(waitForRecoveryFiles(2));
    kill(*first);

    std::vector<recovery::Left> left = recovery::findLeft(folder);
    // The second copy still runs, so findLeft leaves its file out.
    ASSERT_EQ(left.size(), 1u);
    const QString firstFile = left[0].path;
    left.clear();
    // Closing the question without an answer keeps the file for a later start.
    reporter.answers = {QString()};
    EXPECT_FALSE(program->files().offerLeftWork(folder));
    // Neither file is removed: the dead run's stays for a later start, and the running one's is
    // not touched.
    EXPECT_EQ(recoveryFiles().size(), 2);

    kill(*second);
    left = recovery::findLeft(folder);
    // Once the second copy dies too, both files are found.
    EXPECT_EQ(left.size(), 2u);
}

} // namespace
