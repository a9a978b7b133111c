/*
 * Composes a spell dispenser's script statement from its form texts: confirmDispenser checks the
 * centre text, updates the remembered centre index and spell code, and stores one
 * CREATE_SPELL_DISPENCER line plus the centre text, which readDispenserCentre reads back.
 */
#include "editors/DispenserStatement.h"

#include "editors/AbodeStatement.h"
#include "editors/CentreChoice.h"
#include "model/NumberText.h"
#include "model/ObjectTable.h"
#include "model/SpellTable.h"
#include "document/MapEntries.h"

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
    const std::optional<double> number = centreNumber(texts.centre);
    if (!number)
        return {Confirmation::refusedBecause(missingCentreNumberMessage()), before};
    DispenserMemory memory = before;
    // A nonzero index of the last object with the centre's name replaces the remembered one; zero
    // keeps the old index, which must still be a placed object.
    if (const int found = lastIndexNamed(objects, centreName(texts.centre)))
        memory.centreIndex = found;
    if (!objects.contains(memory.centreIndex))
        return {Confirmation::refusedBecause(unplacedCentreMessage(texts.centre)), before};
    // An unknown spell keeps the remembered code.
    if (const auto code = lookupSpell(texts.spell))
        memory.spellCode = *code;
    memory.digitCount = int(texts.centre.size()) - 12;

    // The tribe comes from the "Rasse" entry in the centre object's own section.
    const QString tribe = entries.read(objects[memory.centreIndex].name, u"Rasse");
    StoreBatch batch(section);
    batch.set(QStringLiteral("homezeile"),
              QStringLiteral("CREATE_SPELL_DISPENCER(") + townText(*number) + QStringLiteral(", ")
                  + positionArgument(gameX, gameZ) + QStringLiteral(", \"") + tribe
                  + QStringLiteral("_ABODE_SPELL_DISPENSER\", ") + memory.spellCode
                  + QStringLiteral(", 0.000000, 1.000000, ") + texts.rechargeTime + QLatin1Char(')'));
    batch.set(kCentreKey, texts.centre);
    return {{batch, {}}, memory};
}
