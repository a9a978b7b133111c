#pragma once

#include <QString>
#include <QStringList>

// What the program was asked to do when it was started.
struct CommandLine {
    enum class Action { Edit, Help, Invalid };
    Action action = Action::Edit;
    QString mapFile; // Edit: the map to open at start; empty for the map choice
    QString script;  // Edit: the script to import at start instead
    QString problem; // Invalid: what is wrong, in German

    static CommandLine parse(const QStringList& arguments); // without the program's name
    static QString help();
};
