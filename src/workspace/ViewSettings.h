#pragma once

class SettingsStore;
struct WriteResult;

// The view settings kept between runs, in the store's section "Ansicht" (no object's name:
// those end in a serial). "Raster" is off until the user turns it on.
bool snapGridOn(const SettingsStore& store);
[[nodiscard]] WriteResult setSnapGridOn(SettingsStore& store, bool on);
