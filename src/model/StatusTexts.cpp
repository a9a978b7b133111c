/*
 * Builds the status bar strings. The texts are translatable under the tr() context StatusTexts.
 * The mouse position is turned into game coordinates with the scroll values before it is
 * formatted.
 */
#include "model/StatusTexts.h"

#include "model/Coordinates.h"
#include "model/NumberText.h"

#include <QCoreApplication>

namespace {
// The texts of this file in the language of the run.
struct Texts {
    // Gives tr() the context "StatusTexts", under which the translations are looked up.
    Q_DECLARE_TR_FUNCTIONS(StatusTexts)
};
} // namespace

QString mousePositionText(float x, float y, int h, int v)
{
    return Texts::tr("Spielposition: %1").arg(positionArgument(worldx(x, h), worldy(y, v)));
}

QString objectCountText(int objects, int deleted)
{
    // Only exactly 1 uses the singular; 0 gives "0 Objekte".
    QString text = objects == 1 ? Texts::tr("1 Objekt")
                                : Texts::tr("%1 Objekte").arg(objects);
    // The deleted part is left out when nothing is deleted.
    if (deleted > 0)
        text += Texts::tr(", %1 davon gelöscht").arg(deleted);
    return text;
}

QString scriptWrittenText(const QString& path, QTime time)
{
    return Texts::tr("Skript geschrieben: %1 um %2")
        .arg(path, time.toString(QStringLiteral("HH:mm:ss")));
}

QString zoomText(int percent)
{
    // The zoom text is not translated.
    return QStringLiteral("%1 %").arg(percent);
}

QString backupMissingText(const QString& reason)
{
    return Texts::tr("Keine Sicherungskopie: %1").arg(reason);
}
