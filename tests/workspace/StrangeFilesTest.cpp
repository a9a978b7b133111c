// A device, a pipe or a folder given where a map or a script is read, under every way the
// program reads one: each is refused at once with its reason, and nothing is read from it.
#include "app/MapFiles.h"
#include "document/MapDocument.h"
#include "document/RecoveryFile.h"
#include "support/MapFixture.h"
#include "workspace/MainWindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <atomic>
#include <fcntl.h>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Reason expected for the /dev/zero link and the pipe; it is passed as %2 into each refusal
// message.
const QString kNotRegular =
    QStringLiteral("Sie ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket.");
const QString kFolder = QStringLiteral("Das ist ein Ordner, keine Datei.");
// Anything that read one of these files would have read far more.
constexpr long kMostKb = 100 * 1024;

// Each kind is turned into a real file system object by make, or by the switch in the command-line
// test; int(kind) gives 0, 1 and 2 in this order.
enum class Kind { Zeros, Pipe, Folder };
struct Strange {
    const char* what;
    Kind kind;
    QString why;
};
const Strange kStrange[] = {
    {"a link to /dev/zero", Kind::Zeros, kNotRegular},
    {"a pipe", Kind::Pipe, kNotRegular},
    {"a folder", Kind::Folder, kFolder},
};

// Peak resident set size, in kilobytes on Linux: RUSAGE_SELF measures this process, and
// RUSAGE_CHILDREN measures the largest child that has been waited for.
long peakKb(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return usage.ru_maxrss;
}

// Should a reader wait for a writer after all, it is let go after a while, so a fault
// fails the test instead of hanging it.
class PipeRelease {
public:
    // The thread sleeps in 10 ms steps. Once 10000 ms have passed, it opens the path for writing
    // without blocking on every step. For a pipe, that releases a reader stuck in open, and the
    // close then gives it end of file. On a folder, or on a pipe with no reader, the open fails
    // and the failure is ignored.
    explicit PipeRelease(const QString& path) : path_(QFile::encodeName(path))
    {
        thread_ = std::thread([this] {
            for (int waited = 0; !done_; waited += 10) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                if (waited < 10000)
                    continue;
                const int end = ::open(path_.constData(), O_WRONLY | O_NONBLOCK);
                if (end >= 0)
                    ::close(end);
            }
        });
    }
    // The loop checks done_ every 10 ms, so the join waits at most about one step.
    ~PipeRelease()
    {
        done_ = true;
        thread_.join();
    }

private:
    QByteArray path_;
    std::atomic<bool> done_{false};
    std::thread thread_;
};

class StrangeFilesTest : public MapFixture {
protected:
    // EXPECT is used rather than ASSERT because gtest's fatal assertions only compile in functions
    // that return void.
    QString make(Kind kind, const QString& name)
    {
        const QString path = dir.file(name);
        switch (kind) {
        case Kind::Zeros:
            EXPECT_TRUE(QFile::link("/dev/zero", path));
            break;
        case Kind::Pipe:
            EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            break;
        case Kind::Folder:
            EXPECT_TRUE(QDir().mkpath(path));
            break;
        }
        return path;
    }

    // Runs `way` on the file and checks that it was refused without reading.
    void refusedInProgram(const QString& path, const std::function<void()>& way)
    {
        const long before = peakKb(RUSAGE_SELF);
        {
            // The inner scope joins the release thread before the peak is read again.
            const PipeRelease release(path);
            way();
        }
        // ru_maxrss is a peak, so memory taken while reading /dev/zero shows up here even if it
        // was freed again.
        EXPECT_LT(peakKb(RUSAGE_SELF) - before, kMostKb);
    }
};

TEST_F(StrangeFilesTest, TheWindowsRefuseThemAtOnce)
{
    struct Way {
        const char* what;
        const char* name;
        std::function<void(const QString&)> read;
        QString refusal;
    };
    const Way ways[] = {
        {"tolmarix KARTE", "karte.tolmarix", [this](const QString& path) { program->startWith(path); },
         "Die Karte „%1“ wurde nicht geöffnet. %2"},
        {"Öffnen…", "karte.tolmarix",
         [this](const QString& path) {
             reporter.chosenFiles = {path};
             control<QAction>(form1, "DateiOeffnen")->trigger();
         },
         "Die Karte „%1“ wurde nicht geöffnet. %2"},
        {"tolmarix --import SKRIPT", "skript.txt",
         [this](const QString& path) { program->startWithScript(path); },
         "Das Skript „%1“ wurde nicht importiert. %2 Die Karte, die offen ist, bleibt unverändert."},
        {"Skript importieren…", "skript.txt",
         [this](const QString& path) {
             reporter.chosenFiles = {path};
             control<QAction>(form1, "DateiImportieren")->trigger();
         },
         "Das Skript „%1“ wurde nicht importiert. %2 Die Karte, die offen ist, bleibt unverändert."},
    };
    // The running number keeps each path unique across the 12 cases, for example "1
    // karte.tolmarix" up to "12 skript.txt".
    int made = 0;
    for (const Way& way : ways) {
        for (const Strange& strange : kStrange) {
            SCOPED_TRACE(std::string(way.what) + ", " + strange.what);
            const QString path = make(strange.kind, QStringLiteral("%1 %2").arg(++made).arg(way.name));
            // Recorded boxes are cleared so that each case is judged only on its own messages.
            reporter.boxes.clear();
            refusedInProgram(path, [&] { way.read(path); });
            // %1 is the native path and %2 is the kind's reason, so exactly one message is
            // expected.
            EXPECT_EQ(reporter.errors(), QStringList{way.refusal.arg(QDir::toNativeSeparators(path), strange.why)});
            EXPECT_EQ(program->document().state().count(), 0);
            EXPECT_EQ(program->document().filePath(), QString());
            // Shows the main window again before the next case.
            program->showMainWindow();
        }
    }
}

TEST_F(StrangeFilesTest, ARecoveryFolderHoldingThemOffersNothingAndGoesOn)
{
    const QString folder = dir.file("wiederherstellung");
    ASSERT_TRUE(QDir().mkpath(folder));
    QStringList named;
    for (const Strange& strange : kStrange) {
        // The kinds give 0, 1 and 2 as file names, so the zero link, the pipe and the folder sit
        // in one recovery folder.
        const QString path = make(strange.kind, "wiederherstellung/" + QString::number(int(strange.kind))
                                                    + ".tolmarix-wiederherstellung");
        // A pipe and a folder are not even looked at: only files are recovery files.
        if (strange.kind == Kind::Zeros)
            named << "Die Wiederherstellungsdatei „" + QDir::toNativeSeparators(path)
                    + "“ lässt sich nicht lesen; sie bleibt, wo sie ist.";
    }
    // 1.tolmarix-wiederherstellung is the pipe, so the release thread watches the one path that
    // could block.
    refusedInProgram(dir.file("wiederherstellung/1.tolmarix-wiederherstellung"), [&] {
        EXPECT_FALSE(program->files().offerLeftWork(folder));
    });
    // Both lists are sorted, so the order in which the folder is scanned does not matter.
    QStringList errors = reporter.errors();
    errors.sort();
    named.sort();
    EXPECT_EQ(errors, named);
    EXPECT_TRUE(reporter.questions.isEmpty());
}

// --check and --export, as the program itself runs them.
TEST(StrangeFiles, TheCommandLineRefusesThemAtOnce)
{
    const TempDir dir;
    for (const char* option : {"--check", "--export"}) {
        for (const Strange& strange : kStrange) {
            SCOPED_TRACE(std::string(option) + ", " + strange.what);
            // Gives names such as "--check 0.tolmarix", unique for each option and kind.
            const QString path = dir.file(QStringLiteral("%1 %2.tolmarix").arg(option).arg(int(strange.kind)));
            switch (strange.kind) {
            case Kind::Zeros:
                ASSERT_TRUE(QFile::link("/dev/zero", path));
                break;
            case Kind::Pipe:
                ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
                break;
            case Kind::Folder:
                ASSERT_TRUE(QDir().mkpath(path));
                break;
            }
            const PipeRelease release(path);
            QProcess run;
            run.setWorkingDirectory(dir.path());
            run.start(TOLMARIX_PROGRAM, {option, path});
            // The 30-second wait outlasts the 10-second release, so a child blocked on the pipe is
            // let go before the wait gives up.
            ASSERT_TRUE(run.waitForFinished(30000));
            EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(run.exitCode(), 2);
            EXPECT_EQ(QString::fromUtf8(run.readAllStandardError()),
                      "tolmarix: Die Karte „" + path + "“ wurde nicht geöffnet. " + strange.why + "\n");
            EXPECT_TRUE(run.readAllStandardOutput().isEmpty());
            // RUSAGE_CHILDREN reports the largest of all children waited for so far, so one run
            // over the limit fails this case and every later one.
            EXPECT_LT(peakKb(RUSAGE_CHILDREN), kMostKb);
        }
    }
}

} // namespace
