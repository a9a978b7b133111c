#pragma once

#include <QString>

// The store file of this user: <per-user configuration folder>/kavrel/kavrel.sqlite3
// (on Linux $XDG_CONFIG_HOME, by default ~/.config).
QString defaultStorePath();
