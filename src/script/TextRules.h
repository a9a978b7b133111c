#pragma once

#include <QString>
#include <QStringView>

// What a box may hold to be stored: a text the box holds whole (a pasted text longer
// than the box was cut without a word, so a full box is taken as cut), whole characters
// (a lone surrogate is half of one and would be stored as "?"), and no control
// characters (tab, escape, NUL, …), which would reach the script as raw bytes.
// Why the text cannot be stored, in German ("ist zu lang: …"); empty when it can.
QString boxTextRefusal(QStringView text, int maxLength);

// A control character as a German message names it ("einen Tabulator", "ein Nullzeichen").
QString controlCharacterName(QChar character);
