/*
 * Runs a map file's check or script export from the command line, with no window. The map is
 * loaded, put into a document backed by a store inside a temporary folder, and checked. For
 * "--check" the problems are printed. For "--export" the script is written only when the check
 * found no errors, and then its path is printed. Messages go to stderr with the program's name in
 * front, and results go to stdout.
 */
#include "app/HeadlessRun.h"

#include "app/CommandLine.h"
#include "document/MapDocument.h"
#include "document/MapFile.h"
#include "export/MapCheck.h"
#include "export/ScriptFolder.h"
#include "export/ScriptWriter.h"
#include "store/SettingsStore.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

namespace {

void print(std::FILE* stream, const QString& line)
{
    // Each call writes one whole line as UTF-8 and adds the newline itself.
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stream);
}

} // namespace

int runWithoutWindows(const CommandLine& line)
{
    const MapFile::Read read = MapFile::load(line.mapFile);
    if (!read.content) {
        print(stderr, QStringLiteral("tolmarix: ") + read.error);
        return 2;
    }
    // A map from a file holds its own entries: the user's store is neither read nor touched.
    QTemporaryDir scratch;
    // The store lies in `scratch`, which QTemporaryDir removes when it is destroyed at return. The
    // document is declared after it, so it is gone before its store is.
    const SettingsStore::Opened store = SettingsStore::open(scratch.filePath(QStringLiteral("kavrel.sqlite3")));
    MapDocument document(*store.store);
    document.replace(*read.content, line.mapFile, false);
    const std::vector<MapProblem> problems = checkMap(document);

    if (line.action == CommandLine::Action::Check) {
        for (const MapProblem& problem : problems)
            print(stdout, problemLine(problem));
        // Warnings fail the check as errors do, so only a map whose problems are all informational
        // exits with 0.
        const bool any = std::any_of(problems.begin(), problems.end(), [](const MapProblem& p) {
            return p.severity != MapProblem::Severity::Information;
        });
        return any ? 1 : 0;
    }

    if (errorCount(problems) > 0) {
        print(stderr, QStringLiteral("tolmarix: Die Karte hat %1 Fehler; es wurde kein Skript geschrieben.")
                          .arg(errorCount(problems)));
        for (const MapProblem& problem : problems) {
            if (problem.severity == MapProblem::Severity::Error)
                print(stderr, problemLine(problem));
        }
        return 1;
    }
    // Without "--output", the folder is derived from the map's entries, its file and the current
    // folder, as the windowed "Erstellen" derives it.
    const QString folder = line.outputFolder.isEmpty()
        ? scriptFolder(document.entries(), line.mapFile, QDir::currentPath())
        : line.outputFolder;
    const WriteResult result = writeScript(document.entries(), document.state(), folder, document.keptLines());
    if (!result) {
        print(stderr, QStringLiteral("tolmarix: ") + result.error);
        return 1;
    }
    print(stdout, QDir::toNativeSeparators(scriptPath(document.entries(), folder)));
    return 0;
}
