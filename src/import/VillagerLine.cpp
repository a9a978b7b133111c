/*
 * Turns one CREATE_VILLAGER_POS script line into a VillagerLine and checks that the villager
 * editor would write that line again. readVillager accepts the line only when its arguments have
 * the right shape and values. confirmVillagerLine then builds the editor's confirmation from the
 * line and what the editor remembered. It returns that confirmation only when the item matches the
 * confirmation's batch.
 */
#include "import/VillagerLine.h"

#include "model/TribeTable.h"
#include "statements/ProfessionTable.h"

#include <cmath>

namespace {

using Kind = StatementArgument::Kind;

constexpr double kOldest = 100; // the age slider's end

} // namespace

std::optional<VillagerLine> readVillager(const ScriptItem& item)
{
    // The line needs exactly four arguments: three texts and then a number. Any other shape is not
    // a villager line.
    if (item.argumentCount() != 4 || !item.has(0, Kind::Text) || !item.has(1, Kind::Text)
        || !item.has(2, Kind::Text) || !item.has(3, Kind::Number))
        return std::nullopt;
    const std::optional<PositionReading> hut = readPosition(item.argument(0));
    const std::optional<PositionReading> villager = readPosition(item.argument(1));
    const QString type = item.argument(2).toString();
    const double age = item.numberAt(3);
    const std::optional<VillagerType> parts = splitVillagerType(type);
    // The age must be a whole number from 0 to 100, so 42.5 or 101 are refused. The type must be
    // empty, or split into parts whose tribe code is empty or one that tribeName knows.
    if (!hut || !villager || age < 0 || age > kOldest || age != std::floor(age)
        || !(type.isEmpty() || (parts && (parts->tribeCode.isEmpty() || tribeName(parts->tribeCode)))))
        return std::nullopt;
    return VillagerLine{*hut, *villager, type, int(age)};
}

std::optional<VillagerConfirmation> confirmVillagerLine(const VillagerLine& line, const ScriptItem& item,
                                                        const QString& section, const QString& hut,
                                                        const QString& centre, const VillagerMemory& before)
{
    // Boxes that name no tribe or profession take what the editor remembered: the line shows it.
    VillagerMemory remembered = before;
    // The line's type replaces the remembered one even when it is empty, because the line shows
    // it.
    remembered.villagerType = line.type;
    VillagerChoice choice{centre, hut, {}, {}, line.age};
    // When the type does not split, tribe and profession stay empty and the remembered tribe code
    // keeps its earlier value.
    if (const std::optional<VillagerType> parts = splitVillagerType(line.type)) {
        remembered.tribeCode = parts->tribeCode;
        choice.tribe = tribeName(parts->tribeCode).value_or(QString());
        choice.profession = parts->profession;
    }
    VillagerConfirmation confirmation =
        villagerConfirmation(section, choice, gamePoint(line.hut.point), gamePoint(line.villager.point), remembered);
    // The confirmation counts only if the item's arguments 0 and 1 say what the batch's
    // "menschzeile" value says.
    if (!item.says(confirmation.batch.value(u"menschzeile"), {0, 1}))
        return std::nullopt;
    return confirmation;
}
