#pragma once

#include <QString>
#include <QStringList>

// What the program was asked to do when it was started.
struct CommandLine {
    enum class Action {
        Edit,   // the editor, with `mapFile` opened at start when given
        Export, // the script of `mapFile` into `outputFolder`, without a display
        Check,  // the map check of `mapFile`, printed, without a display
        Help,
        Invalid,
    };
    Action action = Action::Edit;
    QString mapFile;      // the map to open at start (empty for the map choice), to export or to check
    QString script;       // Edit: the script to import at start instead
    QString outputFolder; // Export: empty for the working folder
    QString problem;      // Invalid: what is wrong, in German

    static CommandLine parse(const QStringList& arguments); // without the program's name
    static QString help();
};
