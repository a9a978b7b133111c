/*
 * Tests how a village-centre list entry is built, read back as a number, turned into the object
 * name the table uses and matched against table records by that name.
 */
#include "statements/CentreChoice.h"

#include <gtest/gtest.h>

namespace {

TEST(CentreChoice, EntriesCountFromOneWithTheirBlanks)
{
    EXPECT_EQ(centreEntries(3, CentreEntryStyle::OneBlank),
              (QStringList{"Dorfzentrum 1", "Dorfzentrum 2", "Dorfzentrum 3"}));
    EXPECT_EQ(centreEntries(2, CentreEntryStyle::TwoBlanks), (QStringList{"Dorfzentrum  1", "Dorfzentrum  2"}));
    EXPECT_TRUE(centreEntries(0, CentreEntryStyle::OneBlank).isEmpty());
}

// "Dorfzentrum " is twelve characters, so one or two blanks both leave the number. Nothing after
// it, or text that is not a number, gives no value.
TEST(CentreChoice, NumberAfterTheTwelfthCharacter)
{
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"Dorfzentrum  3", 3},      {"Dorfzentrum  10", 10}, {"Dorfzentrum 7", 7}, {"Dorfzentrum 12", 12},
        {"Dorfzentrum ", std::nullopt}, {"", std::nullopt},  {"Dorfzentrum  x", std::nullopt},
        {"irgendein Dorf", std::nullopt}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(centreNumber(QString(text)), number) << text;
}

// The name keeps the first letter's case and every blank, so lowercase and two-blank entries give
// names that no placed centre has.
TEST(CentreChoice, NameOfTheChosenCentre)
{
    const std::pair<const char*, const char*> cases[] = {{"Dorfzentrum 7", "DorfZ 7"},
                                                          {"Dorfzentrum 10", "DorfZ 10"},
                                                          {"dorfzentrum 1", "dorfZ 1"},
                                                          {"Dorfzentrum  3", "DorfZ  3"},
                                                          {"", " "}};
    for (const auto& [text, name] : cases)
        EXPECT_EQ(centreName(QString(text)), QString(name)) << text;
}

// The appended records get indices 1, 2 and 3. Of the two named "DorfZ 1" the later one, 3, wins,
// and 0 means no record bears the name.
TEST(CentreChoice, LastRecordOfTheNameWins)
{
    ObjectTable table;
    table.append(0, 0, "Zitadelle 1");
    table.append(0, 0, "DorfZ 1");
    table.append(0, 0, "DorfZ 1");
    EXPECT_EQ(lastIndexNamed(table, u"DorfZ 1"), 3);
    EXPECT_EQ(lastIndexNamed(table, u"DorfZ 2"), 0);
}

} // namespace
