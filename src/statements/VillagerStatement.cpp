/*
 * Turns the villager window's choices into a CREATE_VILLAGER_POS statement. A hut text is read as
 * the word "Hütte", one or more blanks and a number. chosenHut finds the last object of that exact
 * name, and confirmVillager refuses when there is none; otherwise it passes the hut's and
 * villager's game points to villagerConfirmation. That function updates a copy of the memory from
 * the tribe and profession tables, then writes the statement and the box texts without looking at
 * the object table.
 */
#include "statements/VillagerStatement.h"

#include "model/NumberReading.h"
#include "model/NumberText.h"
#include "model/SharedState.h"
#include "model/TribeTable.h"
#include "statements/CentreChoice.h"
#include "statements/ProfessionTable.h"

#include <QCoreApplication>
#include <QStringBuilder>

#include <algorithm>

namespace {
// The texts of this file in the language of the run.
struct Texts {
    // Gives tr() the "EditorTexts" context, shared with the other editor files.
    Q_DECLARE_TR_FUNCTIONS(EditorTexts)
};

// Only one blank here: hutEntry adds numberText's own leading blank, and chosenHutName gives the
// single-blank name.
const QString kHutPrefix = QStringLiteral("Hütte ");
constexpr QStringView kHutWord = u"Hütte";

// The number a hut text ends in: the list entries carry two blanks ("Hütte  3"), a typed
// name one or more; empty when the text is not the word, blanks and a number.
QStringView hutNumber(QStringView hutText)
{
    // "Hütte  3" leaves rest "  3", two blanks, and gives "3". "Hütte3" and "Hütte" have no blank
    // and give an empty view.
    if (!hutText.startsWith(kHutWord))
        return {};
    const QStringView rest = hutText.mid(kHutWord.size());
    // Counts only ' ' characters at the start of the rest.
    const qsizetype blanks = std::find_if(rest.begin(), rest.end(), [](QChar c) { return c != u' '; }) - rest.begin();
    return blanks == 0 ? QStringView() : rest.mid(blanks);
}

} // namespace

QString hutRefusal(const QString& hutText)
{
    const QString trimmed = hutText.trimmed();
    // An empty or bare-word text gets the "none chosen" message. Any other text is quoted as
    // typed.
    if (trimmed.isEmpty() || trimmed == kHutWord)
        return Texts::tr("Im Feld „Welcher Hütte zugehörig?“ ist keine Hütte gewählt. "
                         "Bitte eine Hütte aus der Liste wählen.");
    return Texts::tr("„%1“ ist keine gesetzte Hütte. Bitte im Feld „Welcher Hütte zugehörig?“ "
                     "eine Hütte aus der Liste wählen.")
        .arg(hutText);
}

QString hutEntry(int number)
{
    // hutEntry(3) is "Hütte " + " 3", the list form with two blanks.
    return kHutPrefix + numberText(double(number));
}

QStringList hutEntries(int count)
{
    QStringList entries;
    // A count below 1 gives an empty list.
    entries.reserve(count);
    for (int n = 1; n <= count; ++n)
        entries << hutEntry(n);
    return entries;
}

int chosenHut(const ObjectTable& objects, QStringView hutText)
{
    const QString name = chosenHutName(hutText);
    // 0 means no hut, the value confirmVillager refuses on.
    return name.isEmpty() ? 0 : lastIndexNamed(objects, name);
}

QString chosenHutName(QStringView hutText)
{
    const QStringView number = hutNumber(hutText);
    // "Hütte  3" and "Hütte 3" both become "Hütte 3", so list entries and typed names find the
    // same record.
    return number.isEmpty() ? QString() : kHutPrefix + number.toString();
}

int villagerAge(QStringView stored, int lastAge)
{
    const std::optional<double> age = readNumber(stored);
    // 150 gives 100, -5 gives 0 and 42.7 gives 42, because int() cuts off the fraction. An
    // unreadable text gives lastAge.
    return age ? int(std::clamp(*age, 0.0, 100.0)) : lastAge;
}

VillagerConfirmation confirmVillager(int villager, const VillagerChoice& choice, const SharedState& state,
                                     const VillagerMemory& before)
{
    const int hut = chosenHut(state.objects(), choice.hut);
    if (hut == 0)
        return {Confirmation::refusedBecause(hutRefusal(choice.hut)), before};
    // The villager's own record name is the section the batch is written to.
    return villagerConfirmation(state.objects()[villager].name, choice, {state.gameX(hut), state.gameZ(hut)},
                                {state.gameX(villager), state.gameZ(villager)}, before);
}

VillagerConfirmation villagerConfirmation(const QString& section, const VillagerChoice& choice, GamePoint hut,
                                          GamePoint villager, const VillagerMemory& before)
{
    VillagerMemory memory = before;
    // An unrecognised tribe keeps the old code. A recognised profession joins the current tribe
    // code to its suffix. An unrecognised profession keeps the old type even when the tribe
    // changed.
    if (const auto tribe = lookupTribe(choice.tribe))
        memory.tribeCode = *tribe;
    if (const auto suffix = lookupProfession(choice.profession))
        memory.villagerType = memory.tribeCode + *suffix;

    const QString age = QString::number(choice.age);
    // No blank follows the comma before the age: ..."type",42).
    const QString statement = QStringLiteral("CREATE_VILLAGER_POS(") % positionArgument(hut.x, hut.z)
        % QStringLiteral(", ") % positionArgument(villager.x, villager.z) % QStringLiteral(", \"")
        % memory.villagerType % QStringLiteral("\",") % age % QLatin1Char(')');

    // The refusal part is left empty. The memory travels with the batch so the window can adopt it
    // once the batch is stored.
    VillagerConfirmation confirmation{{StoreBatch(section), {}}, memory};
    confirmation.batch.set(QStringLiteral("menschzeile"), statement);
    confirmation.batch.set(QStringLiteral("c1"), choice.centre);
    confirmation.batch.set(QStringLiteral("c2"), choice.hut);
    confirmation.batch.set(QStringLiteral("stamm"), choice.tribe);
    confirmation.batch.set(QStringLiteral("alter"), age);
    confirmation.batch.set(QStringLiteral("beruf"), choice.profession);
    return confirmation;
}
