/*
 * Keeps two view settings as text in the store section kSection, one key each. The grid is stored
 * as "1" or "0", and the language as the word English or Deutsch.
 */
#include "app/ViewSettings.h"

#include "store/SettingsStore.h"

namespace {
const QString kSection = QStringLiteral("Ansicht");
const QString kGridKey = QStringLiteral("Raster");
const QString kLanguageKey = QStringLiteral("Sprache");
const QString kEnglish = QStringLiteral("English");
} // namespace

bool snapGridOn(const SettingsStore& store)
{
    // Only the exact text "1" reads as on, so a missing entry, an empty text or any other value
    // leaves the grid off.
    return store.read(kSection, kGridKey) == QLatin1String("1");
}

WriteResult setSnapGridOn(SettingsStore& store, bool on)
{
    return store.write(kSection, kGridKey, on ? QStringLiteral("1") : QStringLiteral("0"));
}

Language chosenLanguage(const SettingsStore& store)
{
    // Any stored text but exactly kEnglish, including none or "Deutsch", gives German.
    return store.read(kSection, kLanguageKey) == kEnglish ? Language::English : Language::German;
}

WriteResult setChosenLanguage(SettingsStore& store, Language language)
{
    return store.write(kSection, kLanguageKey, language == Language::English ? kEnglish : QStringLiteral("Deutsch"));
}
