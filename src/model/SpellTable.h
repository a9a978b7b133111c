#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// German spell names and the game's spell codes.

// The 32 names offered in the spell lists, from "keiner" to "Schwäche" ("Eis" is not offered).
const QStringList& spellList();

// The spell code of a name, compared exactly; "keiner" gives the empty code.
std::optional<QString> lookupSpell(QStringView name);

// The name of a spell code: "" gives "keiner", "CREATURE_SPELL_FREEZE" gives "Eis".
std::optional<QString> spellName(QStringView code);

// 1 for a code ending in "PU1", 2 for "PU2", else 0.
int spellLevel(QStringView code);
// A level 1 or 2 code without its last four characters: "STORM_PU2" gives "STORM".
QString baseSpellCode(QStringView code);
// A level 2 code with its last character made "1": "STORM_PU2" gives "STORM_PU1".
QString levelOneSpellCode(QStringView code);
