#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// German tribe names in list order: "Kelten" ... "Ägypter".
const QStringList& tribeNames();

// The game's tribe code of a name, compared exactly: "Wikinger" gives "NORSE".
std::optional<QString> lookupTribe(QStringView name);
// The name of a tribe code: "NORSE" gives "Wikinger".
std::optional<QString> tribeName(QStringView code);

// Whether the game knows buildings of this tribe code: those of the list and "AFRICAN",
// which the list does not offer. The empty code of a centre never confirmed is none.
bool isGameTribe(QStringView code);
