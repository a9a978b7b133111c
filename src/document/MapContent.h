#pragma once

#include "document/CarriedValues.h"
#include "document/KeptLines.h"
#include "document/MapEntries.h"
#include "model/TypeKey.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// One record of the object table as a map file holds it: in picture pixels, so it does
// not depend on where the view was scrolled.
struct PlacedObject {
    QString name;
    float x = 0;
    float y = 0;
    bool deleted = false;
    bool moved = false;

    bool operator==(const PlacedObject&) const = default;
};

// Everything needed to go on with a map where it was left.
struct MapContent {
    std::vector<PlacedObject> objects;
    std::array<int, kTypeKeyCount> counters{};
    // "mapoption" and the sections of the objects, as the map holds them.
    OwnSections sections;
    CarriedValues carried;
    // Statements of an imported script that the program does not make itself: the script
    // gets them back unchanged after the program's own lines.
    KeptLines keptLines;
};

// The section of the landscape and the map options, and the keys of the landscape, the
// map's name and its start message.
inline const QString kMapSection = QStringLiteral("mapoption");
inline const QString kLandscapeKey = QStringLiteral("scape");
inline const QString kMapNameKey = QStringLiteral("name");
inline const QString kMessageKey = QStringLiteral("message");
