#include "import/CitadelLines.h"

#include "import/StatementLayout.h"

namespace {

using Kind = StatementArgument::Kind;

// What the creature box shows for a creature number. The editor writes no number when
// the box held a text outside the list and none was remembered: this text is outside it.
const QString kUnlistedCreature = QStringLiteral("?");
// The number of an empty creature box.
const QString kNoCreature = QStringLiteral("79");

std::optional<QString> creatureText(const QString& number)
{
    if (number == kNoCreature)
        return QString();
    if (number.isEmpty())
        return kUnlistedCreature;
    bool ok = false;
    const int row = number.toInt(&ok);
    if (!ok || row < 0 || row >= creatureList().size() || QString::number(row) != number)
        return std::nullopt;
    return creatureList()[row];
}

// A player text the editor writes: one of the four or, remembered before any, none.
bool writtenPlayer(QStringView text)
{
    for (const char16_t digit : {u'1', u'2', u'3', u'4'}) {
        if (playerText(QStringView(&digit, 1)) == text)
            return true;
    }
    return text.isEmpty();
}

// The digit of " p, p": p is four times it.
std::optional<int> digitOf(QStringView first, QStringView second)
{
    bool ok = false;
    const int p = first.trimmed().toInt(&ok);
    if (!ok || first.trimmed() != second.trimmed() || p % 4 != 0 || p / 4 < 1 || p / 4 > 9)
        return std::nullopt;
    return p / 4;
}

} // namespace

std::optional<CreatureLine> readCreature(const ScriptItem& item)
{
    CreatureLine creature{item, {}, {}, 0};
    std::optional<int> digit;
    // A number that was never remembered leaves an argument empty, which the grammar refuses.
    if (const auto parts = partsBetween(item.text, {u"CREATE_CREATURE_FROM_FILE(\"", u"\", ",
                                                    u", \"ComputerControlledCreature\", \"", u",", u"\")"})) {
        creature.playerText = (*parts)[0].toString();
        creature.creatureNumber = (*parts)[1].toString();
        digit = digitOf((*parts)[2], (*parts)[3]);
    } else if (item.argumentCount() == 4 && item.has(0, Kind::Text) && item.has(1, Kind::Number)
               && item.has(2, Kind::Text) && item.argument(2) == u"ComputerControlledCreature"
               && item.has(3, Kind::Text)) {
        creature.playerText = item.argument(0).toString();
        creature.creatureNumber = item.argument(1).toString();
        const QStringView p = item.argument(3);
        const qsizetype comma = p.indexOf(u',');
        if (comma >= 0)
            digit = digitOf(p.left(comma), p.mid(comma + 1));
    }
    if (!digit || !writtenPlayer(creature.playerText) || !creatureText(creature.creatureNumber))
        return std::nullopt;
    creature.digit = *digit;
    return creature;
}

std::optional<CitadelLine> readCitadel(const ScriptItem& item)
{
    if (item.argumentCount() != 5 || !item.has(0, Kind::Text) || !item.has(2, Kind::Text))
        return std::nullopt;
    const std::optional<PositionReading> position = readPosition(item.argument(0));
    if (!position || !writtenPlayer(item.argument(2)))
        return std::nullopt;
    return CitadelLine{*position, item.argument(2).toString()};
}

int citadelSerial(int digit, int last)
{
    int serial = last + 1;
    while (QString::number(serial).front() != QChar(u'0' + digit))
        ++serial;
    return serial;
}

std::optional<CitadelConfirmation> confirmCitadelLines(const CreatureLine& creature, const ScriptItem& citadel,
                                                       const QString& section, float gameX, float gameZ)
{
    const CitadelConfirmation confirmation = confirmCitadel(section, *creatureText(creature.creatureNumber), gameX,
                                                            gameZ, {creature.creatureNumber, creature.playerText});
    if (!creature.item.says(confirmation.batch.value(u"Zeile"))
        || !citadel.says(confirmation.batch.value(u"Zeile2"), {0}))
        return std::nullopt;
    return confirmation;
}
