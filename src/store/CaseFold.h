#pragma once

#include <QString>
#include <QStringView>

// Names in the store match without regard to letter case ("HÜTTE 1" is "Hütte 1").
// Appends the folded form of `name` to `out`, reusing its capacity.
void appendFolded(QString& out, QStringView name);

// The single key of an entry in the file: section and key folded, joined by a character
// that no section name holds.
inline constexpr QChar kEntryKeySeparator{u'\0'};
void composeEntryKey(QString& out, QStringView section, QStringView key);
QString entryKey(QStringView section, QStringView key);
QString folded(QStringView name);
