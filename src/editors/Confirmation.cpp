/*
 * Builds the translated German refusal sentences for a building's village-centre field: a centre
 * with no number, a centre that is not placed, and a centre without a tribe the game knows.
 */
#include "editors/Confirmation.h"

#include <QCoreApplication>

QString missingCentreNumberMessage()
{
    return QCoreApplication::translate("Confirmation", "Im Feld „Welchem Dorfzentrum zugehörig?“ steht nach „Dorfzentrum“ keine Nummer. "
                          "Bitte ein Dorfzentrum aus der Liste wählen.");
}

QString unplacedCentreMessage(const QString& centreText)
{
    // %1 is the centre text as the user typed it.
    return QCoreApplication::translate("Confirmation", "„%1“ ist kein gesetztes Dorfzentrum. Bitte im Feld „Welchem Dorfzentrum zugehörig?“ "
                          "ein Dorfzentrum aus der Liste wählen.")
        .arg(centreText);
}

QString centreWithoutTribeMessage(const QString& centreText)
{
    return QCoreApplication::translate("Confirmation", "„%1“ hat noch keinen Stamm, den das Spiel kennt. Bitte zuerst im Dorfzentrum einen "
                          "Stamm wählen und mit OK bestätigen.")
        .arg(centreText);
}
