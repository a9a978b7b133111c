#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// The owners a village centre can have: "keiner" (entry 0) and "Player1" to "Player4"
// (entries 1 to 4), so a player's entry is also its player number.

const QStringList& ownerNames();

// The entry of an owner text, compared exactly; none for any other text.
std::optional<int> ownerEntry(QStringView text);

// The game's word for an entry: "NEUTRAL" for 0, "PLAYER_ONE" to "PLAYER_FOUR" for 1 to 4.
QString ownerCode(int entry);
