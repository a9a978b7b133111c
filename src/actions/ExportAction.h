#pragma once

#include <QString>
#include <optional>

class MapDocument;
class Reporter;

// "Erstellen": writes the script file of the map into `folder` and returns its path; tells
// the user when it could not, and returns none.
std::optional<QString> exportScript(const MapDocument& document, Reporter& reporter, const QString& folder);
