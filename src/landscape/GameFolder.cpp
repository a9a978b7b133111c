/*
 * Reads and writes the chosen game folder as key "Ordner" in section "Spiel" of the settings
 * store.
 */
#include "landscape/GameFolder.h"

#include "store/SettingsStore.h"

namespace {
const QString kSection = QStringLiteral("Spiel");
const QString kKey = QStringLiteral("Ordner");
} // namespace

QString gameFolder(const SettingsStore& store)
{
    return store.read(kSection, kKey);
}

WriteResult setGameFolder(SettingsStore& store, const QString& folder)
{
    return store.write(kSection, kKey, folder);
}
