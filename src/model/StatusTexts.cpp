#include "model/StatusTexts.h"

#include "model/Coordinates.h"
#include "model/NumberText.h"

#include <QCoreApplication>

QString mousePositionText(float x, float y, int h, int v)
{
    return QCoreApplication::translate("StatusTexts", "Spielposition: %1").arg(positionArgument(worldx(x, h), worldy(y, v)));
}

QString objectCountText(int objects, int deleted)
{
    QString text = objects == 1 ? QCoreApplication::translate("StatusTexts", "1 Objekt")
                                : QCoreApplication::translate("StatusTexts", "%1 Objekte").arg(objects);
    if (deleted > 0)
        text += QCoreApplication::translate("StatusTexts", ", %1 davon gelöscht").arg(deleted);
    return text;
}

QString scriptWrittenText(const QString& path, QTime time)
{
    return QCoreApplication::translate("StatusTexts", "Skript geschrieben: %1 um %2")
        .arg(path, time.toString(QStringLiteral("HH:mm:ss")));
}

QString zoomText(int percent)
{
    return QStringLiteral("%1 %").arg(percent);
}

QString backupMissingText(const QString& reason)
{
    return QCoreApplication::translate("StatusTexts", "Keine Sicherungskopie: %1").arg(reason);
}
