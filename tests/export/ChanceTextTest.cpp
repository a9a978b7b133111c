/*
 * Checks storedChance, which turns a percentage typed in a given locale into the stored fraction
 * text in that locale's number form, or nullopt when the locale cannot read the input as a number.
 */
#include "export/ChanceText.h"

#include <gtest/gtest.h>

namespace {

// Pairs a typed text with its expected result; nullopt means the input is refused.
struct ChanceCase {
    const char* typed;
    std::optional<QString> stored;
};

TEST(StoredChance, GermanLocaleReadsAndWritesWithADecimalComma)
{
    // German uses a decimal comma and a point as group separator, so "12,5" is read as 12.5 and
    // stored as 12.5 / 100 = "0,125".
    const QLocale german(QLocale::German, QLocale::Germany);
    const ChanceCase cases[] = {
        {"100", "1"},
        {"0", "0"},
        {"10", "0,1"},
        {"20", "0,2"},
        {"50", "0,5"},
        {"150", "1,5"},
        {"12,5", "0,125"},
        {"-20", "-0,2"},
        {"-0", "0"},
        {"250000", "2500"},                  // no group separator
        {"33,3333333333333333", "0,333333333333333"}, // fifteen significant digits
        {"0,01", "0,0001"},
        {"0,001", "1E-05"}, // the general form turns to an exponent here
        {"1E20", "1E+18"},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"12.5", std::nullopt}, // a point is a group separator here, and in the wrong place
        {"1.000", std::nullopt},
        {"12,5 %", std::nullopt},
        {"1e999", std::nullopt},
    };
    // The typed text is printed with any failing case, so the failing input is easy to find.
    for (const ChanceCase& c : cases)
        EXPECT_EQ(storedChance(QString(c.typed), german), c.stored) << '"' << c.typed << '"';
}

TEST(StoredChance, EnglishLocaleUsesAPoint)
{
    // In English the point is the decimal separator, so "12.5" gives "0.125" and "12,5" is
    // refused.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const ChanceCase cases[] = {
        {"12.5", "0.125"}, {"10", "0.1"}, {"150", "1.5"}, {"250000", "2500"}, {"12,5", std::nullopt},
    };
    for (const ChanceCase& c : cases)
        EXPECT_EQ(storedChance(QString(c.typed), english), c.stored) << '"' << c.typed << '"';
}

} // namespace
