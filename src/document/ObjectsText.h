#pragma once

#include "document/MapContent.h"

#include <QByteArray>
#include <cstddef>
#include <optional>
#include <vector>

// The map file's list of objects written straight as text: byte for byte what Qt's
// indented JSON writer gives for the same records at their place in the file, without a
// QJsonObject for each of up to 32767 records, which cost most of a save.
// The records [first, last), eight blanks in, separated by ",\n", without a line end after
// the last one.
QByteArray objectsText(const MapContent& content, std::size_t first, std::size_t last);

// Positions beyond this are no map's, whatever was scrolled or deleted.
constexpr double kFarthestPosition = 10'000'000;

// One record of the list as read back: the object and its entries, none when it has none.
struct ReadObject {
    PlacedObject object;
    OwnSection section;
};

// The records of `text`, the list's elements as objectsText() writes them, with any JSON
// white space between their parts. Nothing when the text holds anything else or anything
// the map would refuse (a text where a number belongs, a field twice, keys out of order):
// the general JSON reader then reads the file and says what is wrong.
std::optional<std::vector<ReadObject>> readObjectsText(QByteArrayView text);
