/*
 * Checks the number texts and readNumber. numberText writes doubles as plain decimals with fifteen
 * significant digits and floats with seven, with a blank in place of a plus sign. decimalText
 * fixes six places, the trims drop the first character, and readNumber takes a point or a comma.
 * Each is also checked under a German Qt and C locale, where the decimal separator is a comma.
 */
#include "model/NumberReading.h"
#include "model/NumberText.h"

#include <QLocale>
#include <clocale>
#include <gtest/gtest.h>

namespace {

struct DoubleCase {
    double value;
    const char* text;
};

TEST(NumberText, DoubleIsPlainDecimalWithFifteenDigits)
{
    // Never an exponent: 1e20 is written out, 1/3 stops at fifteen digits, 123456789012345678 is
    // rounded to fifteen significant digits and padded with zeros, and -0.0 prints as " 0".
    const DoubleCase cases[] = {{35, " 35"},
                                {0, " 0"},
                                {-0.0, " 0"},
                                {-5, "-5"},
                                {100, " 100"},
                                {0.1, " 0.1"},
                                {-0.25, "-0.25"},
                                {12.5, " 12.5"},
                                {1e20, " 100000000000000000000"},
                                {1.5e-7, " 0.00000015"},
                                {1.0 / 3.0, " 0.333333333333333"},
                                {123456789012345678.0, " 123456789012346000"}};
    for (const DoubleCase& c : cases)
        EXPECT_EQ(numberText(c.value), QString(c.text)) << c.text;
}

struct FloatCase {
    float value;
    const char* text;
};

TEST(NumberText, SingleKeepsSevenSignificantDigits)
{
    // Seven significant digits: 123456789 becomes 123456800 and 1754.2859 becomes 1754.286.
    const FloatCase cases[] = {{35.0f, " 35"},         {-5.0f, "-5"},
                               {1754.2859f, " 1754.286"}, {100000.0f, " 100000"},
                               {123456789.0f, " 123456800"}, {0.1f, " 0.1"},
                               {3291.25f, " 3291.25"}};
    for (const FloatCase& c : cases)
        EXPECT_EQ(numberText(c.value), QString(c.text)) << c.text;
}

TEST(NumberText, DoesNotDependOnTheLocale)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The result of setlocale is copied because a later setlocale call may overwrite the text it
    // points to.
    const std::string cLocale = std::setlocale(LC_NUMERIC, nullptr);
    // Where that locale is missing the call fails and the test runs under the previous locale.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8"); // where installed, the C library's comma locale
    EXPECT_EQ(numberText(1234.5), " 1234.5");
    EXPECT_EQ(numberText(0.5f), " 0.5");
    EXPECT_EQ(readNumber(u"1234.5"), 1234.5);
    EXPECT_EQ(decimalText(1234.5), "1234.500000");
    std::setlocale(LC_NUMERIC, cLocale.c_str());
    QLocale::setDefault(saved);
}

TEST(TextTrims, DropTheFirstCharacterAndLeaveTheEmptyTextEmpty)
{
    // dropfirst removes the leading blank or sign character; an empty text stays empty.
    EXPECT_EQ(dropfirst(u" 35"), "35");
    EXPECT_EQ(dropfirst(u""), QString());
    EXPECT_EQ(plainIntegerText(35), "35");
    EXPECT_EQ(plainIntegerText(-5), "-5");
}

TEST(CoordinateText, LosesBlankAndLastDecimal)
{
    EXPECT_EQ(coordinateText(1754.2859f), "1754.28");
    // " 3291.25" drops its blank and its last character, giving "3291.2".
    EXPECT_EQ(coordinateText(3291.25f), "3291.2"); // fewer decimals lose their last digit all the same
    // Both coordinates are joined by a comma inside double quotes.
    EXPECT_EQ(positionArgument(1754.2859f, 3191.232f), "\"1754.28,3191.23\"");
}

TEST(DecimalText, HasSixPlacesAndNoNegativeZero)
{
    // Rounding is at the sixth place: 0.0000004 gives 0.000000 and 0.0000006 gives 0.000001; -0.0
    // loses its sign.
    const DoubleCase cases[] = {{1, "1.000000"},          {0.1, "0.100000"},   {5, "5.000000"},
                                {0, "0.000000"},          {-0.0, "0.000000"},  {6.265732014659643, "6.265732"},
                                {0.0000004, "0.000000"},  {0.0000006, "0.000001"}, {-2.5, "-2.500000"}};
    for (const DoubleCase& c : cases)
        EXPECT_EQ(decimalText(c.value), QString(c.text)) << c.text;
}

struct ReadCase {
    const char* text;
    std::optional<double> value;
};

TEST(ReadNumber, AcceptsOnlyWholeNumbers)
{
    // Accepted: surrounding blanks, leading zeros, a sign, a comma for the point, no digits on one
    // side of it. Refused: empty or blank text, exponents, doubled or trailing signs, two points,
    // trailing letters and digits outside ASCII.
    const ReadCase cases[] = {{"100", 100},     {" 3", 3},          {"0100", 100},        {"-5", -5},
                              {"+7", 7},        {" 12 ", 12},       {"1.5", 1.5},         {"12,5", 12.5},
                              {".5", 0.5},      {"5.", 5},          {"", std::nullopt},   {"   ", std::nullopt},
                              {"-", std::nullopt}, {"abc", std::nullopt}, {"12abc", std::nullopt},
                              {"1.2.3", std::nullopt}, {"1e5", std::nullopt}, {"--5", std::nullopt},
                              {"5-", std::nullopt}, {"١٢", std::nullopt}};
    for (const ReadCase& c : cases)
        EXPECT_EQ(readNumber(QString(c.text)), c.value) << c.text;
}

TEST(ReadNumber, RefusesWhatDoesNotFitADouble)
{
    // 400 nines exceed the largest double, so nothing is returned instead of infinity.
    EXPECT_EQ(readNumber(QString(400, QChar('9'))), std::nullopt);
}

} // namespace
