#pragma once

#include "import/PositionReading.h"
#include "import/ScriptItem.h"
#include "statements/CitadelStatements.h"

#include <optional>

// A citadel's two lines: its player's creature, which the creature block holds, and the
// citadel itself in the citadel block. The citadel's serial is its player: the creature
// line shows the serial's first digit.

// CREATE_CREATURE_FROM_FILE("player", number, "ComputerControlledCreature", " p, p")
struct CreatureLine {
    ScriptItem item; // its own: the lines around it are gone when its citadel comes
    QString playerText;
    QString creatureNumber; // empty when the editor never had one to remember
    int digit = 0;          // the first digit of the citadel's serial; p is four times it
};
std::optional<CreatureLine> readCreature(const ScriptItem& item);

// CREATE_CITADEL("x,z", 0, "player", 1745, 1000)
struct CitadelLine {
    PositionReading position;
    QString playerText;
};
std::optional<CitadelLine> readCitadel(const ScriptItem& item);

// The serial of the first citadel after serial `last` whose serial begins with `digit`.
int citadelSerial(int digit, int last);

// The citadel editor's confirmation for the citadel named `section` at game position
// (gameX, gameZ) that writes both lines again; none when it does not.
std::optional<CitadelConfirmation> confirmCitadelLines(const CreatureLine& creature, const ScriptItem& citadel,
                                                       const QString& section, float gameX, float gameZ);
