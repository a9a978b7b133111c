/*
 * Turns the argument list into one action. It gives Help as soon as -h or --help appears. It gives
 * Invalid with a German message at the first unknown option, a second path or a dangling --import.
 * Otherwise it gives Edit with at most one map path or one script path.
 */
#include "workspace/CommandLine.h"

CommandLine CommandLine::parse(const QStringList& arguments)
{
    CommandLine line;
    bool scriptFollows = false; // after "--import"
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            line.action = Action::Help;
            return line;
        }
        const bool import = argument == QLatin1String("--import");
        // After --import the next argument is taken as the script even if it starts with a dash; a
        // lone "-" passes as a path.
        if (!scriptFollows && !import && argument.startsWith(QLatin1Char('-')) && argument != QLatin1String("-")) {
            line.action = Action::Invalid;
            line.problem = QStringLiteral("Unbekannte Option „%1“.").arg(argument);
            return line;
        }
        // Any second path is refused, and so is --import after a path. For example, "a.tolmarix
        // --import s.txt" fails here at "--import", because mapFile is already set.
        if (!scriptFollows && (!line.mapFile.isEmpty() || !line.script.isEmpty())) {
            line.action = Action::Invalid;
            line.problem = QStringLiteral("Es kann nur eine Karte auf einmal geöffnet werden.");
            return line;
        }
        if (scriptFollows) {
            line.script = argument;
            scriptFollows = false;
        } else if (import) {
            scriptFollows = true;
        } else {
            line.mapFile = argument;
        }
    }
    if (scriptFollows) {
        line.action = Action::Invalid;
        line.problem = QStringLiteral("Nach „--import“ fehlt das Skript.");
    }
    return line;
}

QString CommandLine::help()
{
    return QStringLiteral("Aufruf: tolmarix [KARTE | --import SKRIPT]\n"
                          "\n"
                          "Tolmarix ist ein Karteneditor für die Mehrspielerkarten eines Götterspiels.\n"
                          "\n"
                          "  KARTE            öffnet diese Kartendatei (*.tolmarix) gleich beim Start,\n"
                          "                   ohne die Kartenwahl\n"
                          "  --import SKRIPT  macht das Skript (*.txt) gleich beim Start zu einer neuen\n"
                          "                   Karte, ohne die Kartenwahl\n"
                          "  --help           zeigt diese Hilfe\n");
}
