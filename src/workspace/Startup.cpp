#include "workspace/Startup.h"

#include "store/SettingsStore.h"
#include "store/StoreLocation.h"
#include "workspace/DisplayCheck.h"
#include "workspace/MessageBoxReporter.h"
#include "workspace/Program.h"

#include <QApplication>
#include <cstdio>

namespace {

// Without a display Qt would abort with a toolkit message; say plainly what to do.
bool displayMissing()
{
    return !displayReachable();
}

} // namespace

int runEditor(int& argc, char** argv, const std::function<void(Program&)>& started)
{
    if (displayMissing()) {
        std::fputs("tolmarix: Keine grafische Anzeige gefunden (DISPLAY ist leer oder die Anzeige läuft nicht). "
                   "Ohne Bildschirm startet der Editor unter Xvfb: xvfb-run -a tools/build.sh start\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tolmarix"));
    // Every window but the main one may be closed; the run ends with the main window.
    QApplication::setQuitOnLastWindowClosed(false);

    SettingsStore::Opened opened = SettingsStore::open(defaultStorePath());
    opened.store->followEventLoop();
    MessageBoxReporter reporter;
    if (!opened.notice.isEmpty())
        reporter.error(opened.notice);

    Program program(*opened.store, reporter);
    program.start();
    if (started)
        started(program);
    return QApplication::exec();
}
