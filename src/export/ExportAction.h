#pragma once

#include <QString>

class MapDocument;
class Reporter;

// "Erstellen": writes the script file of the map into `folder`; tells the user when it
// could not.
void exportScript(const MapDocument& document, Reporter& reporter, const QString& folder);
