#include "model/StatusTexts.h"

#include "model/Coordinates.h"
#include "model/NumberText.h"

QString mousePositionText(float x, float y, int h, int v)
{
    return QStringLiteral("Spielposition: ") + positionArgument(worldx(x, h), worldy(y, v));
}

QString objectCountText(int objects, int deleted)
{
    QString text = objects == 1 ? QStringLiteral("1 Objekt") : QStringLiteral("%1 Objekte").arg(objects);
    if (deleted > 0)
        text += QStringLiteral(", %1 davon gelöscht").arg(deleted);
    return text;
}

QString scriptWrittenText(const QString& path, QTime time)
{
    return QStringLiteral("Skript geschrieben: %1 um %2").arg(path, time.toString(QStringLiteral("HH:mm:ss")));
}

QString zoomText(int percent)
{
    return QStringLiteral("%1 %").arg(percent);
}

QString backupMissingText(const QString& reason)
{
    return QStringLiteral("Keine Sicherungskopie: ") + reason;
}
