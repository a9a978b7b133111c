#pragma once

#include <QString>

// The texts of the editors' tables (window captions, warnings, box names) stand there in
// German, marked with QT_TRANSLATE_NOOP("EditorTexts", …): tables are made before the
// language is known. They are translated where they are shown.
QString editorText(const QString& german);
