#pragma once

#include <QString>

class SettingsStore;
struct WriteResult;

// The game's installation folder the user chose, kept in the store's section "Spiel"
// (no object's name: those end in a serial); empty while none was chosen.
QString gameFolder(const SettingsStore& store);
[[nodiscard]] WriteResult setGameFolder(SettingsStore& store, const QString& folder);
