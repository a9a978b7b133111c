/*
 * Turns the village centre counter into list entries and turns a chosen entry back into a centre
 * number and an object name. It also finds the record that carries that name.
 */
#include "statements/CentreChoice.h"

#include "model/NumberReading.h"
#include "model/NumberText.h"

QString centreEntry(double number, CentreEntryStyle style)
{
    const QString prefix = style == CentreEntryStyle::OneBlank ? QStringLiteral("Dorfzentrum")
                                                               : QStringLiteral("Dorfzentrum ");
    return prefix + numberText(number);
}

QStringList centreEntries(int count, CentreEntryStyle style)
{
    QStringList entries;
    entries.reserve(count);
    for (int n = 1; n <= count; ++n)
        entries << centreEntry(double(n), style);
    return entries;
}

std::optional<double> centreNumber(QStringView text)
{
    // Twelve characters cover "Dorfzentrum " and its blank: "Dorfzentrum 7" reads "7", and
    // "Dorfzentrum  7" reads " 7".
    if (text.size() <= 12)
        return std::nullopt;
    return readNumber(text.mid(12));
}

QString centreName(QStringView text)
{
    // The text after the twelfth character is kept as it is, so "Dorfzentrum  7" gives "DorfZ  7",
    // with two blanks.
    return text.left(4).toString() + text.mid(4, 1).toString().toUpper() + QLatin1Char(' ')
        + text.mid(12).toString();
}

int lastIndexNamed(const ObjectTable& table, QStringView name)
{
    int found = 0;
    // The loop goes on past a match, so the last record with that name wins.
    for (const ObjectRecord& record : table) {
        if (record.name == name)
            found = record.index;
    }
    return found;
}
