#pragma once

#include <QByteArrayView>
#include <optional>
#include <string_view>

// The commands the game's script reader knows, each with the types of its
// arguments, one letter each: N a whole number, F a decimal, S a text or bare
// word, V a position "x,z". None for a name it does not know (letter case
// counts).
std::optional<std::string_view> commandArguments(QByteArrayView name);

// Whether the game knows this tribe: CELTIC, AFRICAN, AZTEC, JAPANESE, INDIAN,
// EGYPTIAN, GREEK, NORSE, TIBETAN.
bool isReaderTribe(QByteArrayView code);

// The player a name stands for, 1 to 8, when it is "PLAYER_ONE" …
// "PLAYER_EIGHT" in any letter case; 0 otherwise.
int playerOfName(QByteArrayView name);
// "PLAYER_ONE" … "PLAYER_EIGHT" for 1 to 8.
const char* playerName(int player);
