#include "document/StepNames.h"

QString stepName(StepKind kind, const QString& objectName)
{
    switch (kind) {
    case StepKind::Place:
        return QStringLiteral("%1 setzen").arg(objectName);
    case StepKind::Delete:
        return QStringLiteral("%1 löschen").arg(objectName);
    case StepKind::Move:
        return QStringLiteral("%1 verschieben").arg(objectName);
    case StepKind::Confirm:
        return QStringLiteral("Eigenschaften von %1").arg(objectName);
    case StepKind::MapOptions:
        return QStringLiteral("Mapoptionen");
    case StepKind::Landscape:
        return QStringLiteral("Landschaft %1").arg(objectName);
    }
    return {};
}

QString severalStepName(StepKind kind, int count)
{
    return stepName(kind, QStringLiteral("%1 Objekte").arg(count));
}
