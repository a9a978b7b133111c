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

class DoubleNumberText : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(DoubleNumberText, IsPlainDecimalWithSignPlace)
{
    EXPECT_EQ(numberText(GetParam().value), QString(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Values, DoubleNumberText,
                         ::testing::Values(DoubleCase{35, " 35"}, DoubleCase{0, " 0"}, DoubleCase{-0.0, " 0"},
                                           DoubleCase{-5, "-5"}, DoubleCase{100, " 100"},
                                           DoubleCase{0.1, " 0.1"}, DoubleCase{-0.25, "-0.25"},
                                           DoubleCase{12.5, " 12.5"}, DoubleCase{1e20, " 100000000000000000000"},
                                           DoubleCase{1.5e-7, " 0.00000015"},
                                           DoubleCase{1.0 / 3.0, " 0.333333333333333"},
                                           DoubleCase{123456789012345678.0, " 123456789012346000"}));

struct FloatCase {
    float value;
    const char* text;
};

class FloatNumberText : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FloatNumberText, KeepsSevenSignificantDigits)
{
    EXPECT_EQ(numberText(GetParam().value), QString(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Values, FloatNumberText,
                         ::testing::Values(FloatCase{35.0f, " 35"}, FloatCase{-5.0f, "-5"},
                                           FloatCase{1754.2859f, " 1754.286"}, FloatCase{100000.0f, " 100000"},
                                           FloatCase{123456789.0f, " 123456800"}, FloatCase{0.1f, " 0.1"},
                                           FloatCase{3291.25f, " 3291.25"}));

TEST(NumberText, DoesNotDependOnTheLocale)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::string cLocale = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8"); // where installed, the C library's comma locale
    EXPECT_EQ(numberText(1234.5), " 1234.5");
    EXPECT_EQ(numberText(0.5f), " 0.5");
    EXPECT_EQ(readNumber(u"1234.5"), 1234.5);
    std::setlocale(LC_NUMERIC, cLocale.c_str());
    QLocale::setDefault(saved);
}

TEST(TextTrims, DropOneCharacterAndLeaveTheEmptyTextEmpty)
{
    EXPECT_EQ(dropfirst(u" 35"), "35");
    EXPECT_EQ(droplast(u"12.345"), "12.34");
    EXPECT_EQ(dropfirst(u""), QString());
    EXPECT_EQ(droplast(u""), QString());
    EXPECT_EQ(plainIntegerText(35), "35");
    EXPECT_EQ(plainIntegerText(-5), "-5");
}

TEST(CoordinateText, LosesBlankAndLastDecimal)
{
    EXPECT_EQ(coordinateText(1754.2859f), "1754.28");
    EXPECT_EQ(coordinateText(3291.25f), "3291.2"); // fewer decimals lose their last digit all the same
    EXPECT_EQ(positionArgument(1754.2859f, 3191.232f), "\"1754.28,3191.23\"");
}

struct ReadCase {
    const char* text;
    std::optional<double> value;
};

class ReadNumber : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumber, AcceptsOnlyWholeNumbers)
{
    EXPECT_EQ(readNumber(QString(GetParam().text)), GetParam().value) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadNumber,
    ::testing::Values(ReadCase{"100", 100}, ReadCase{" 3", 3}, ReadCase{"0100", 100}, ReadCase{"-5", -5},
                      ReadCase{"+7", 7}, ReadCase{" 12 ", 12}, ReadCase{"1.5", 1.5}, ReadCase{"12,5", 12.5},
                      ReadCase{".5", 0.5}, ReadCase{"5.", 5}, ReadCase{"", std::nullopt},
                      ReadCase{"   ", std::nullopt}, ReadCase{"-", std::nullopt}, ReadCase{"abc", std::nullopt},
                      ReadCase{"12abc", std::nullopt}, ReadCase{"1.2.3", std::nullopt},
                      ReadCase{"1e5", std::nullopt}, ReadCase{"--5", std::nullopt}, ReadCase{"5-", std::nullopt},
                      ReadCase{"١٢", std::nullopt}));

TEST(ReadNumber, RefusesWhatDoesNotFitADouble)
{
    EXPECT_EQ(readNumber(QString(400, QChar('9'))), std::nullopt);
}

} // namespace
