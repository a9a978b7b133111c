/*
 * Builds a palette picture's file name: lower case, umlauts and ß spelled out, ".bmp" appended.
 * For example, "GrHütte" gives "grhuette.bmp".
 */
#include "model/PictureFile.h"

QString pictureFile(QStringView key)
{
    QString file;
    // Lowering comes first, so "Ä" also becomes "ae".
    for (const QChar c : key.toString().toLower()) {
        switch (c.unicode()) {
        case u'ä': file += QLatin1String("ae"); break;
        case u'ö': file += QLatin1String("oe"); break;
        case u'ü': file += QLatin1String("ue"); break;
        case u'ß': file += QLatin1String("ss"); break;
        default: file += c;
        }
    }
    return file + QLatin1String(".bmp");
}
