#pragma once

#include <QString>

class SettingsStore;

// The store file of this user: <per-user configuration folder>/kavrel/kavrel.sqlite3
// (on Linux $XDG_CONFIG_HOME, by default ~/.config).
QString defaultStorePath();

// Lets the store notice another copy's writes once per round of the event loop.
void followEventLoop(SettingsStore& store);
