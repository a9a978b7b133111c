/*
 * Builds the translated menu names of history steps. stepName fills the object's name into a
 * pattern chosen by step kind, and severalStepName passes a translated "N Objekte" as that name,
 * so one pattern serves one object and several.
 */
#include "document/StepNames.h"

#include <QCoreApplication>

namespace {
// The texts of this file in the language of the run.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(StepNames)
};
} // namespace

QString stepName(StepKind kind, const QString& objectName)
{
    switch (kind) {
    case StepKind::Place:
        return Texts::tr("%1 setzen").arg(objectName);
    case StepKind::Delete:
        return Texts::tr("%1 löschen").arg(objectName);
    case StepKind::Move:
        return Texts::tr("%1 verschieben").arg(objectName);
    case StepKind::Confirm:
        return Texts::tr("Eigenschaften von %1").arg(objectName);
    case StepKind::MapOptions:
        return Texts::tr("Mapoptionen");
    case StepKind::Landscape:
        return Texts::tr("Landschaft %1").arg(objectName);
    case StepKind::Paste:
        return Texts::tr("%1 einfügen").arg(objectName);
    case StepKind::Cut:
        return Texts::tr("%1 ausschneiden").arg(objectName);
    case StepKind::Duplicate:
        return Texts::tr("%1 duplizieren").arg(objectName);
    }
    // Reached only for a value outside the listed kinds; the step then has an empty name.
    return {};
}

QString severalStepName(StepKind kind, int count)
{
    return stepName(kind, Texts::tr("%1 Objekte").arg(count));
}
