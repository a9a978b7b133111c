#include "document/StepNames.h"

#include <QCoreApplication>

QString stepName(StepKind kind, const QString& objectName)
{
    switch (kind) {
    case StepKind::Place:
        return QCoreApplication::translate("StepNames", "%1 setzen").arg(objectName);
    case StepKind::Delete:
        return QCoreApplication::translate("StepNames", "%1 löschen").arg(objectName);
    case StepKind::Move:
        return QCoreApplication::translate("StepNames", "%1 verschieben").arg(objectName);
    case StepKind::Confirm:
        return QCoreApplication::translate("StepNames", "Eigenschaften von %1").arg(objectName);
    case StepKind::MapOptions:
        return QCoreApplication::translate("StepNames", "Mapoptionen");
    case StepKind::Landscape:
        return QCoreApplication::translate("StepNames", "Landschaft %1").arg(objectName);
    case StepKind::Paste:
        return QCoreApplication::translate("StepNames", "%1 einfügen").arg(objectName);
    case StepKind::Cut:
        return QCoreApplication::translate("StepNames", "%1 ausschneiden").arg(objectName);
    case StepKind::Duplicate:
        return QCoreApplication::translate("StepNames", "%1 duplizieren").arg(objectName);
    }
    return {};
}

QString severalStepName(StepKind kind, int count)
{
    return stepName(kind, QCoreApplication::translate("StepNames", "%1 Objekte").arg(count));
}
