/*
 * Composes a spell dispenser's creation statement. confirmDispenser finds the chosen centre's
 * record and reads its tribe from the map. dispenserConfirmation then checks the number and the
 * tribe, updates the shared DispenserMemory and writes "homezeile" and "c1". A refusal returns the
 * memory it was given unchanged.
 */
#include "statements/DispenserStatement.h"

#include "document/MapEntries.h"
#include "model/NumberText.h"
#include "model/ObjectTable.h"
#include "model/SpellTable.h"
#include "statements/AbodeStatement.h"
#include "statements/CentreChoice.h"

namespace {
const QString kCentreKey = QStringLiteral("c1");
} // namespace

QString readDispenserCentre(const MapEntries& entries, const QString& section)
{
    return entries.read(section, kCentreKey);
}

DispenserConfirmation confirmDispenser(const DispenserTexts& texts, const DispenserMemory& before,
                                       const QString& section, float gameX, float gameZ,
                                       const ObjectTable& objects, const MapEntries& entries)
{
    // A text without a number skips the lookup, so found stays 0.
    const int found = centreNumber(texts.centre) ? lastIndexNamed(objects, centreName(texts.centre)) : 0;
    // A name that matches no record falls back to the centre remembered from the last stored
    // confirmation.
    const int chosen = found != 0 ? found : before.centreIndex;
    const std::optional<QString> tribe =
        objects.contains(chosen) ? std::optional(entries.read(objects[chosen].name, u"Rasse")) : std::nullopt;
    return dispenserConfirmation(texts, before, section, found, tribe, gameX, gameZ);
}

DispenserConfirmation dispenserConfirmation(const DispenserTexts& texts, const DispenserMemory& before,
                                            const QString& section, int found, const std::optional<QString>& tribe,
                                            float gameX, float gameZ)
{
    const std::optional<double> number = centreNumber(texts.centre);
    if (!number)
        return {Confirmation::refusedBecause(missingCentreNumberMessage()), before};
    // Changes go to a copy, so the refusals below can still return before as it was.
    DispenserMemory memory = before;
    if (found != 0)
        memory.centreIndex = found;
    if (!tribe)
        return {Confirmation::refusedBecause(unplacedCentreMessage(texts.centre)), before};
    // A spell text that names no spell keeps the last spell code.
    if (const auto code = lookupSpell(texts.spell))
        memory.spellCode = *code;
    // Counts the characters after the twelfth: "Dorfzentrum 12" gives 2.
    memory.digitCount = int(texts.centre.size()) - 12;

    StoreBatch batch(section);
    // For example: CREATE_SPELL_DISPENCER(2, position, "tribe_ABODE_SPELL_DISPENSER", code,
    // 0.000000, 1.000000, 600).
    batch.set(QStringLiteral("homezeile"),
              QStringLiteral("CREATE_SPELL_DISPENCER(") + townText(*number) + QStringLiteral(", ")
                  + positionArgument(gameX, gameZ) + QStringLiteral(", \"") + *tribe
                  + QStringLiteral("_ABODE_SPELL_DISPENSER\", ") + memory.spellCode
                  + QStringLiteral(", 0.000000, 1.000000, ") + texts.rechargeTime + QLatin1Char(')'));
    batch.set(kCentreKey, texts.centre);
    return {{batch, {}}, memory};
}
