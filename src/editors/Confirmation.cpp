#include "editors/Confirmation.h"

QString missingCentreNumberMessage()
{
    return QStringLiteral("Im Feld „Welchem Dorfzentrum zugehörig?“ steht nach „Dorfzentrum“ keine Nummer. "
                          "Bitte ein Dorfzentrum aus der Liste wählen.");
}
