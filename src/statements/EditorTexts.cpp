/*
 * Translates a German table text in the EditorTexts context at the moment it is shown.
 */
#include "statements/EditorTexts.h"

#include <QCoreApplication>

QString editorText(const QString& german)
{
    return QCoreApplication::translate("EditorTexts", german.toUtf8().constData());
}
