#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// German tribe names in list order: "Kelten" ... "Ägypter".
const QStringList& tribeNames();

// The game's tribe code of a name, compared exactly: "Wikinger" gives "NORSE".
std::optional<QString> lookupTribe(QStringView name);
