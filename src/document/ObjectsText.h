#pragma once

#include "document/MapContent.h"

#include <QByteArray>
#include <cstddef>

// The map file's list of objects written straight as text: byte for byte what Qt's
// indented JSON writer gives for the same records at their place in the file, without a
// QJsonObject for each of up to 32767 records, which cost most of a save.
// The records [first, last), eight blanks in, separated by ",\n", without a line end after
// the last one.
QByteArray objectsText(const MapContent& content, std::size_t first, std::size_t last);
