#pragma once

#include <QString>
#include <memory>

class QCoreApplication;
class QTranslator;

// The language of the program's own texts. German is the default whatever the system's
// language; English is the user's choice under "Ansicht → Sprache".
enum class Language { German, English };

// Speaks `language` from now on: English brings the program's own texts in English, built
// into the program, and leaves Qt's texts English; German brings Qt's texts in German. The
// returned translator holds the program's English texts: they last as long as it does.
std::unique_ptr<QTranslator> speak(Language language, QCoreApplication& application);

// The program's own texts in English, installed; none when the translation cannot be read.
std::unique_ptr<QTranslator> englishTexts();

// Says, in the language chosen, that it applies from the next start.
QString nextStartSpeaks(Language language);
