/*
 * Holds the refusal sentences of the editors that attach something to a village centre. Each is
 * translated in the Confirmation context at the moment of the call, and the two that name a centre
 * quote its text as chosen.
 */
#include "statements/Confirmation.h"

#include <QCoreApplication>

namespace {
// The texts of this file in the language of the run.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Confirmation)
};
} // namespace

QString missingCentreNumberMessage()
{
    return Texts::tr("Im Feld „Welchem Dorfzentrum zugehörig?“ steht nach „Dorfzentrum“ keine Nummer. "
                     "Bitte ein Dorfzentrum aus der Liste wählen.");
}

QString unplacedCentreMessage(const QString& centreText)
{
    return Texts::tr("„%1“ ist kein gesetztes Dorfzentrum. Bitte im Feld „Welchem Dorfzentrum zugehörig?“ "
                     "ein Dorfzentrum aus der Liste wählen.")
        .arg(centreText);
}

QString centreWithoutTribeMessage(const QString& centreText)
{
    return Texts::tr("„%1“ hat noch keinen Stamm, den das Spiel kennt. Bitte zuerst im Dorfzentrum einen "
                     "Stamm wählen und mit OK bestätigen.")
        .arg(centreText);
}
