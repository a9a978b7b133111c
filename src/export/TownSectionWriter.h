#pragma once

#include <QString>

class ScriptLines;
class MapEntries;

// Appends one village centre's lines: its town statement (as the writer has it: at the
// centre's current position when it was moved), the statements of its six spell slots
// (each spell after its lower levels) and the four belief statements. `section` is the
// village centre's name.
void writeTownSection(const MapEntries& entries, const QString& section, const QString& townStatement,
                      ScriptLines& lines);
