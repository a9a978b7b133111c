#pragma once

#include <QString>
#include <QStringView>

// Names in the store match without regard to letter case ("HÜTTE 1" is "Hütte 1").
// Appends the folded form of `name` to `out`, reusing its capacity.
void appendFolded(QString& out, QStringView name);

// The single map key for a section and a key: both folded, joined by a character
// that no section name holds.
void composeEntryKey(QString& out, QStringView section, QStringView key);
QString entryKey(QStringView section, QStringView key);
QString folded(QStringView name);
