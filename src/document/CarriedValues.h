#pragma once

#include <QMap>
#include <QString>

// What the editors carry from one confirmation to the next besides the stored entries
// (the codes a text that names nothing keeps, the texts a window shows again), by a name
// such as "town.tribeCode". They belong to the map: saved with it, undone with its steps.
using CarriedValues = QMap<QString, QString>;
