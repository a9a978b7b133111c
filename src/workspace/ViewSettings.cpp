/*
 * Stores the snap grid flag as the text "1" or "0" under "Raster". Any other stored text, an
 * absent entry included, reads as off.
 */
#include "workspace/ViewSettings.h"

#include "store/SettingsStore.h"

namespace {
const QString kSection = QStringLiteral("Ansicht");
const QString kGridKey = QStringLiteral("Raster");
} // namespace

bool snapGridOn(const SettingsStore& store)
{
    return store.read(kSection, kGridKey) == QLatin1String("1");
}

WriteResult setSnapGridOn(SettingsStore& store, bool on)
{
    return store.write(kSection, kGridKey, on ? QStringLiteral("1") : QStringLiteral("0"));
}
