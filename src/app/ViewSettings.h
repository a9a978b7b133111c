#pragma once

#include "language/ProgramLanguage.h"

class SettingsStore;
struct WriteResult;

// The view settings kept between runs, in the store's section "Ansicht" (no object's name:
// those end in a serial). "Raster" is off until the user turns it on.
bool snapGridOn(const SettingsStore& store);
[[nodiscard]] WriteResult setSnapGridOn(SettingsStore& store, bool on);

// "Sprache": German unless the user chose English; read at start.
Language chosenLanguage(const SettingsStore& store);
[[nodiscard]] WriteResult setChosenLanguage(SettingsStore& store, Language language);
