/*
 * Turns a villager window's choice into the stored batch. The chosen hut's list text is mapped
 * back to the object named after it, and the statement places the villager at its own position,
 * together with the hut's. Tribe code and villager type live in VillagerMemory, so a tribe or
 * profession outside the lists keeps the code or type from before. confirmVillager refuses when no
 * hut matches the text.
 */
#include "editors/VillagerStatement.h"

#include "editors/CentreChoice.h"
#include "editors/ProfessionTable.h"
#include "model/NumberText.h"
#include "model/SharedState.h"
#include "model/TribeTable.h"

#include <QStringBuilder>

namespace {

const QString kHutPrefix = QStringLiteral("Hütte ");

// The list entries carry one blank more than the names: the key drops the first seven
// characters ("Hütte  3" gives "Hütte 3").
constexpr qsizetype kHutEntryPrefixLength = 7;

QString hutRefusal(const QString& hutText)
{
    // Seven characters or fewer leave nothing after the prefix, so an empty text gets the message
    // that no hut was chosen.
    if (hutText.size() <= kHutEntryPrefixLength)
        return QStringLiteral("Im Feld „Welcher Hütte zugehörig?“ ist keine Hütte gewählt. "
                              "Bitte eine Hütte aus der Liste wählen.");
    return QStringLiteral("„%1“ ist keine gesetzte Hütte. Bitte im Feld „Welcher Hütte zugehörig?“ "
                          "eine Hütte aus der Liste wählen.")
        .arg(hutText);
}

} // namespace

QString hutEntry(int number)
{
    return kHutPrefix + numberText(double(number));
}

QStringList hutEntries(int count)
{
    QStringList entries;
    entries.reserve(count);
    for (int n = 1; n <= count; ++n)
        entries << hutEntry(n);
    return entries;
}

int chosenHut(const ObjectTable& objects, QStringView hutText)
{
    if (hutText.size() <= kHutEntryPrefixLength)
        return 0;
    // The characters after the seventh are joined to kHutPrefix, and lastIndexNamed gives the
    // index used for that name.
    return lastIndexNamed(objects, kHutPrefix + hutText.mid(kHutEntryPrefixLength).toString());
}

VillagerConfirmation confirmVillager(int villager, const VillagerChoice& choice, const SharedState& state,
                                     const VillagerMemory& before)
{
    const int hut = chosenHut(state.objects, choice.hut);
    // The refusal comes before any statement is built, and the memory comes back unchanged.
    if (hut == 0)
        return {Confirmation::refusedBecause(hutRefusal(choice.hut)), before};
    return villagerConfirmation(state.objects[villager].name, choice, {state.gameX(hut), state.gameZ(hut)},
                                {state.gameX(villager), state.gameZ(villager)}, before);
}

VillagerConfirmation villagerConfirmation(const QString& section, const VillagerChoice& choice, GamePoint hut,
                                          GamePoint villager, const VillagerMemory& before)
{
    VillagerMemory memory = before;
    // An unknown tribe keeps the earlier tribe code. The type is rebuilt only for a known
    // profession, so a new tribe with an unknown profession keeps the old type.
    if (const auto tribe = lookupTribe(choice.tribe))
        memory.tribeCode = *tribe;
    if (const auto suffix = lookupProfession(choice.profession))
        memory.villagerType = memory.tribeCode + *suffix;

    const QString age = QString::number(choice.age);
    // The hut position comes first, then the villager's own. The type is quoted, and the age
    // follows the comma with no blank.
    const QString statement = QStringLiteral("CREATE_VILLAGER_POS(") % positionArgument(hut.x, hut.z)
        % QStringLiteral(", ") % positionArgument(villager.x, villager.z) % QStringLiteral(", \"")
        % memory.villagerType % QStringLiteral("\",") % age % QLatin1Char(')');

    // The section names the batch, and the refusal part stays empty.
    VillagerConfirmation confirmation{{StoreBatch(section), {}}, memory};
    confirmation.batch.set(QStringLiteral("menschzeile"), statement);
    // The shown texts are stored as typed, under the keys VillagerEditor::restore reads back.
    confirmation.batch.set(QStringLiteral("c1"), choice.centre);
    confirmation.batch.set(QStringLiteral("c2"), choice.hut);
    confirmation.batch.set(QStringLiteral("stamm"), choice.tribe);
    confirmation.batch.set(QStringLiteral("alter"), age);
    confirmation.batch.set(QStringLiteral("beruf"), choice.profession);
    return confirmation;
}
