#pragma once

#include "document/ImportNotes.h"
#include "document/MapContent.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// A script made a map again, the other direction of the script writer. Every object whose
// statements an editor of the program writes becomes an object of the map, named in the
// order of the script, with the statements and box texts its editor stores; the values
// the editors carry are those the last confirmations left. What the program does not
// write itself (other tools' statements, additions by hand, comments, lines the game
// cannot read) is kept line for line, and the script gets it back after the program's
// own lines.
struct ImportedScript {
    std::optional<MapContent> content;
    ImportNotes notes; // for the map check: what reading the script found
    QString error;                 // why the bytes make no map, in German
};

// The bytes go as soon as they are decoded: handed over, they no longer add to the peak.
ImportedScript importScript(QByteArray bytes);

// The script in the file at `path`; an error names the file.
ImportedScript importScriptFile(const QString& path);
