/*
 * Installs the texts of the chosen language. German loads Qt's German catalogues, owned by the
 * application, and returns no translator. English loads the program's built-in English catalogue
 * and hands its translator to the caller, who must keep it alive.
 */
#include "language/ProgramLanguage.h"

#include "language/QtGerman.h"

#include <QCoreApplication>
#include <QTranslator>

std::unique_ptr<QTranslator> speak(Language language, QCoreApplication& application)
{
    if (language == Language::German) {
        speakGermanInQt(application);
        return nullptr;
    }
    return englishTexts();
}

std::unique_ptr<QTranslator> englishTexts()
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/translations/tolmarix_en.qm")))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

QString nextStartSpeaks(Language language)
{
    return language == Language::English
        ? QStringLiteral("Tolmarix will speak English from the next time you start it.")
        : QStringLiteral("Tolmarix spricht ab dem nächsten Start Deutsch.");
}
