#pragma once

#include <QByteArray>
#include <string>

class SettingsStore;

// The script "Erstellen" writes for the map an import of `script` makes, or the import's
// error. The map lives in a document over `store`, as the program holds it.
QByteArray scriptOfImport(const QByteArray& script, SettingsStore& store);

// Empty when `again` is `script` with some of its empty lines left out (those of
// objects that were never confirmed); otherwise where the two part.
std::string roundTripDifference(const QByteArray& script, const QByteArray& again);
