/*
 * Tests displayReachable and the program's start without a display. Environment sets
 * QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY and XDG_RUNTIME_DIR for one case and puts them back
 * afterwards. RuntimeFolder supplies a runtime folder with a listening "wayland-0" socket. The
 * first test asks displayReachable in-process for every case. The second starts the program for
 * each unreachable case and expects exit code 1, the no-display message on standard error and an
 * empty working folder.
 */
#include "app/DisplayCheck.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A display number no X server here answers on.
const QString kSilentDisplay = QStringLiteral(":4711");

// The exact standard error text, final newline included.
const QString kNoDisplay = QString::fromUtf8(
    "tolmarix: Keine grafische Anzeige gefunden (DISPLAY ist leer oder die Anzeige läuft nicht). "
    "Ohne Bildschirm startet der Editor unter Xvfb: xvfb-run -a tools/build.sh start\n");

// Sets the variables of one case and puts them back afterwards.
class Environment {
public:
    // A null QString unsets the variable, while an empty one sets it to the empty text, so "no
    // display" and "an empty display" are separate cases.
    Environment(const QList<std::pair<const char*, QString>>& values)
    {
        for (const auto& [name, value] : values) {
            // The old value and whether it was set are kept, so the destructor can tell an empty
            // variable from an unset one.
            saved_.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value.toLocal8Bit());
        }
    }
    ~Environment()
    {
        for (const Saved& saved : saved_) {
            if (saved.set)
                qputenv(saved.name, saved.value);
            else
                qunsetenv(saved.name);
        }
    }

private:
    struct Saved {
        const char* name;
        QByteArray value;
        bool set;
    };
    QList<Saved> saved_;
};

// A folder of the user's running programs, in which a Wayland compositor listens as "wayland-0".
class RuntimeFolder {
public:
    RuntimeFolder()
    {
        // A Unix stream socket bound and listening at wayland-0 stands for a running compositor;
        // "wayland-9" has no socket behind it.
        socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(folder_.filePath("wayland-0"));
        std::copy(path.begin(), path.end(), address.sun_path);
        EXPECT_EQ(::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(::listen(socket_, 4), 0);
    }
    ~RuntimeFolder() { ::close(socket_); }
    QString path() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    int socket_;
};

struct Case {
    const char* what;
    // Null leaves the variable unset.
    QString platform, display, wayland; // null: not set
    bool reachable;
};

const Case kCases[] = {
    {"no display", {}, {}, {}, false},
    {"an empty display", {}, "", {}, false},
    {"a display that does not run", {}, kSilentDisplay, {}, false},
    {"the X platform chosen, no display", "xcb", {}, {}, false},
    {"the X platform chosen, a display that does not run", "xcb", kSilentDisplay, {}, false},
    {"another platform chosen", "offscreen", kSilentDisplay, {}, true},
    {"a Wayland display", {}, {}, "wayland-0", true},
    {"a Wayland display that does not run", {}, {}, "wayland-9", false},
    {"a Wayland display that does not run, an X display that does not run", {}, kSilentDisplay, "wayland-9", false},
    {"a Wayland display by its whole path, that does not run", {}, {}, "/nowhere/wayland-0", false},
};

TEST(DisplayCheck, ReachesOnlyADisplayThatRuns)
{
    // The "does not run" cases hold only while no X server socket exists for display 4711.
    ASSERT_FALSE(QFile::exists("/tmp/.X11-unix/X4711"));
    // One folder serves every case, and XDG_RUNTIME_DIR points at it each time, so "wayland-0"
    // finds the live socket while "wayland-9" and "/nowhere/wayland-0" do not.
    const RuntimeFolder runtime;
    for (const Case& c : kCases) {
        const Environment environment({{"QT_QPA_PLATFORM", c.platform},
                                       {"DISPLAY", c.display},
                                       {"WAYLAND_DISPLAY", c.wayland},
                                       {"XDG_RUNTIME_DIR", runtime.path()}});
        EXPECT_EQ(displayReachable(), c.reachable) << c.what;
    }
}

// The program itself, started as a user would start it without a desktop.
TEST(DisplayCheck, TheProgramSaysSoAndEndsWithoutACoreDump)
{
    const RuntimeFolder runtime;
    for (const Case& c : kCases) {
        // Only the unreachable cases are expected to end with the message.
        if (c.reachable)
            continue;
        QTemporaryDir folder;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const std::pair<QString, QString> values[] = {
            {"QT_QPA_PLATFORM", c.platform}, {"DISPLAY", c.display}, {"WAYLAND_DISPLAY", c.wayland}};
        for (const auto& [name, value] : values) {
            if (value.isNull())
                environment.remove(name);
            else
                environment.insert(name, value);
        }
        // Configuration and working folder are the same fresh folder, so the last check sees any
        // file the program left there before ending.
        environment.insert("XDG_CONFIG_HOME", folder.path());
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(folder.path());
        program.start(TOLMARIX_PROGRAM, {});
        // A program that hangs fails the case after 30 seconds instead of blocking the run.
        ASSERT_TRUE(program.waitForFinished(30000)) << c.what;
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << c.what;
        // A normal exit with code 1 shows the program ended on its own and did not crash.
        EXPECT_EQ(program.exitCode(), 1) << c.what;
        EXPECT_EQ(QString::fromUtf8(program.readAllStandardError()), kNoDisplay) << c.what;
        EXPECT_TRUE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty()) << c.what;
    }
}

} // namespace
