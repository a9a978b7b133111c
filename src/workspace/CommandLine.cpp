#include "workspace/CommandLine.h"

CommandLine CommandLine::parse(const QStringList& arguments)
{
    CommandLine line;
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            line.action = Action::Help;
            return line;
        }
        if (argument.startsWith(QLatin1Char('-')) && argument != QLatin1String("-")) {
            line.action = Action::Invalid;
            line.problem = QStringLiteral("Unbekannte Option „%1“.").arg(argument);
            return line;
        }
        if (!line.mapFile.isEmpty()) {
            line.action = Action::Invalid;
            line.problem = QStringLiteral("Es kann nur eine Karte auf einmal geöffnet werden.");
            return line;
        }
        line.mapFile = argument;
    }
    return line;
}

QString CommandLine::help()
{
    return QStringLiteral("Aufruf: tolmarix [KARTE]\n"
                          "\n"
                          "Tolmarix ist ein Karteneditor für die Mehrspielerkarten eines Götterspiels.\n"
                          "\n"
                          "  KARTE     öffnet diese Kartendatei (*.tolmarix) gleich beim Start,\n"
                          "            ohne die Kartenwahl\n"
                          "  --help    zeigt diese Hilfe\n");
}
