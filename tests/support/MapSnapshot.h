#pragma once

#include "document/MapContent.h"

#include <QByteArray>
#include <QStringList>
#include <array>
#include <vector>

class MapDocument;

// Everything a step may change, as comparable values: the table in picture pixels, the
// counters, every object's stored entries and the script "Erstellen" would write.
struct MapSnapshot {
    std::vector<PlacedObject> objects;
    std::array<int, kTypeKeyCount> counters{};
    QStringList entries;
    QByteArray script;

    bool operator==(const MapSnapshot&) const = default;
};

// A map that reads the store keeps an entry that went away as the empty text: for such a
// map empty entries count as absent.
MapSnapshot snapshotOf(const MapDocument& document);
