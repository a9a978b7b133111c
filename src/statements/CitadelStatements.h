#pragma once

#include "statements/Confirmation.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// The creature and citadel statements of a citadel. Its serial is the owning player.

// The creatures offered, "Affe" ... "Gorilla".
const QStringList& creatureList();

// The player digit of a citadel name: the character three places after the first "le",
// which is the first digit of the serial ("Zitadelle 12" gives "1").
QString playerDigit(QStringView objectName);

// The player text of a player digit: "2" gives "player_two"; none outside "1" to "4".
std::optional<QString> playerText(QStringView digit);

// The caption of the question: "Welche Kreatur für Spieler 2???".
QString creatureQuestion(QStringView objectName);

// Kept from the last stored confirmation, for a creature text outside the list and a
// player digit outside 1 to 4.
struct CitadelMemory {
    QString creatureNumber;
    QString playerText;
};

struct CitadelConfirmation : Confirmation {
    CitadelMemory memory; // what the window remembers once the batch is stored
};

// Writes "creature", "Zeile" (creature statement) and "Zeile2" (citadel statement).
CitadelConfirmation confirmCitadel(const QString& section, const QString& creature, float gameX, float gameZ,
                                   const CitadelMemory& before);
