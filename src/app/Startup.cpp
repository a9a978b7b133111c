#include "app/Startup.h"

#include "app/CommandLine.h"
#include "app/DisplayCheck.h"
#include "app/FileArguments.h"
#include "app/HeadlessRun.h"
#include "app/MapFiles.h"
#include "app/Program.h"
#include "app/ViewSettings.h"
#include "document/Autosave.h"
#include "document/RecoveryFile.h"
#include "language/ProgramLanguage.h"
#include "language/QtGerman.h"
#include "store/SettingsStore.h"
#include "store/StoreLocation.h"
#include "widgets/MessageBoxReporter.h"

#include <QApplication>
#include <QTranslator>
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
    const CommandLine line = CommandLine::parse(fileArguments(argc, argv));
    if (line.action == CommandLine::Action::Help) {
        std::fputs(CommandLine::help().toUtf8().constData(), stdout);
        return 0;
    }
    if (line.action == CommandLine::Action::Invalid) {
        std::fprintf(stderr, "tolmarix: %s\n%s", line.problem.toUtf8().constData(),
                     CommandLine::help().toUtf8().constData());
        return 2;
    }
    if (line.action == CommandLine::Action::Export || line.action == CommandLine::Action::Check) {
        QCoreApplication app(argc, argv);
        // Qt's reasons in the messages (a file that cannot be read) in German as well.
        speakGermanInQt(app);
        return runWithoutWindows(line);
    }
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
    // The language chosen is read once: a change applies at the next start.
    const std::unique_ptr<QTranslator> english = speak(chosenLanguage(*opened.store), app);
    MessageBoxReporter reporter;
    if (!opened.notice.isEmpty())
        reporter.error(opened.notice);

    Program program(*opened.store, reporter);
    Autosave autosave(program.document(), recovery::defaultFolder());
    QObject::connect(&autosave, &Autosave::written, &autosave,
                     [&program](const QString& problem) { program.recoveryWritten(problem); });
    if (std::optional<recovery::Left> restored = program.files().offerLeftWork(recovery::defaultFolder())) {
        autosave.adopt(std::move(*restored));
        program.showMainWindow();
    } else if (!line.mapFile.isEmpty()) {
        program.startWith(line.mapFile);
    } else if (!line.script.isEmpty()) {
        program.startWithScript(line.script);
    } else {
        program.start();
    }
    program.files().dropMissingRecent();
    if (started)
        started(program);
    const int status = QApplication::exec();
    // The run ends by the user's choice: what was not saved was meant to go.
    autosave.discard();
    return status;
}
