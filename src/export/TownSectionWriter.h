#pragma once

#include "document/MapEntries.h"

#include <QString>
#include <QStringView>

class ScriptLines;

// Appends one village centre's lines: its town statement (as the writer has it: at the
// centre's current position when it was moved), the statements of its six spell slots
// (each spell after its lower levels) and the four belief statements. `town` holds the
// village centre's entries, `section` is its name.
void writeTownSection(const MapEntries::Section& town, const QString& section, QStringView townStatement,
                      ScriptLines& lines);
