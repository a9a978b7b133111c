/*
 * Turns the arguments, without the program's name, into one CommandLine in a single pass. Each
 * argument is a help request, which ends the parse at once, an option that takes the next argument
 * as its value, or a bare name taken as the map file. The first problem returns an Invalid line
 * whose German text says what is wrong. At most one map or script may be given, and whether
 * `--output` fits is judged only after every argument has been read.
 */
#include "app/CommandLine.h"

namespace {

// Every failure goes through here, so an Invalid line carries only its problem and leaves every
// other field at its default.
CommandLine invalid(const QString& problem)
{
    CommandLine line;
    line.action = CommandLine::Action::Invalid;
    line.problem = problem;
    return line;
}

} // namespace

CommandLine CommandLine::parse(const QStringList& arguments)
{
    CommandLine line;
    // Kept because the action is only final after the loop. "--output d --export m" is accepted,
    // while "--output d m" is refused at the end.
    bool outputGiven = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const bool import = argument == QLatin1String("--import");
        const bool takesFile = import || argument == QLatin1String("--export") || argument == QLatin1String("--check")
            || argument == QLatin1String("--output");
        // Help wins only over what follows it. In "--bogus -h" the unknown option has already
        // returned Invalid.
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            line.action = Action::Help;
            return line;
        }
        // An option that is the last argument has no value to take, for example a lone "--check".
        if (takesFile && i + 1 >= arguments.size()) {
            const QString what = argument == QLatin1String("--output") ? QStringLiteral("ein Ordner")
                : import                                               ? QStringLiteral("das Skript")
                                                                       : QStringLiteral("eine Kartendatei");
            return invalid(QStringLiteral("Nach „%1“ fehlt %2.").arg(argument, what));
        }
        if (argument == QLatin1String("--output")) {
            // The `++i` uses up the folder so the loop does not read it as a map. A later
            // `--output` replaces an earlier one.
            line.outputFolder = arguments[++i];
            outputGiven = true;
        } else if (takesFile || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
            // A second map or a map plus a script is refused, for example "a.tolmarix --import
            // s.txt".
            if (!line.mapFile.isEmpty() || !line.script.isEmpty())
                return invalid(QStringLiteral("Es kann nur eine Karte auf einmal angegeben werden."));
            // `--import` leaves the action at Edit and fills `script`. `--export` and `--check`
            // set their action and fill `mapFile`.
            if (takesFile && !import)
                line.action = argument == QLatin1String("--export") ? Action::Export : Action::Check;
            (import ? line.script : line.mapFile) = takesFile ? arguments[++i] : argument;
        } else {
            return invalid(QStringLiteral("Unbekannte Option „%1“.").arg(argument));
        }
    }
    // Checked only now, so the order of `--output` and `--export` does not matter.
    if (outputGiven && line.action != Action::Export)
        return invalid(QStringLiteral("„--output“ gilt nur zusammen mit „--export“."));
    return line;
}

QString CommandLine::help()
{
    return QStringLiteral(
        "Aufruf: tolmarix [KARTE | --import SKRIPT]\n"
        "        tolmarix --export KARTE [--output ORDNER]\n"
        "        tolmarix --check KARTE\n"
        "\n"
        "Tolmarix ist ein Karteneditor für die Mehrspielerkarten eines Götterspiels.\n"
        "\n"
        "  KARTE                öffnet diese Kartendatei (*.tolmarix) gleich beim Start,\n"
        "                       ohne die Kartenwahl\n"
        "  --import SKRIPT      macht das Skript (*.txt) gleich beim Start zu einer neuen\n"
        "                       Karte, ohne die Kartenwahl\n"
        "  --export KARTE       schreibt das Skript der Karte, genau wie „Erstellen“, als\n"
        "                       <Kartenname>.txt in den Ordner der Mapoptionen oder\n"
        "                       neben die Kartendatei; ohne Anzeige.\n"
        "                       Eine Karte mit Fehlern wird nicht geschrieben: Die Fehler\n"
        "                       stehen in der Fehlerausgabe.\n"
        "  --output ORDNER      schreibt das Skript in diesen Ordner\n"
        "  --check KARTE        prüft die Karte und gibt jedes Problem in einer Zeile aus;\n"
        "                       ohne Anzeige\n"
        "  --help               zeigt diese Hilfe\n"
        "\n"
        "Rückgabewert: 0 bei Erfolg, 1 bei Fehlern oder Warnungen der Karte oder einem\n"
        "Skript, das nicht geschrieben werden konnte, 2 bei einem falschen Aufruf oder einer\n"
        "Kartendatei, die sich nicht lesen lässt.\n");
}
