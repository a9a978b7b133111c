/*
 * Checks how a record's stored position and the scroll values turn into world coordinates as
 * float, how those print, and how a mouse position is rounded into a 16-bit record.
 */
#include "model/Coordinates.h"
#include "model/NumberText.h"

#include <bit>
#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(Coordinates, OriginsHaveTheirExactBitPatterns)
{
    // Compares the two origin doubles bit for bit, so not even their last bit may change.
    EXPECT_EQ(std::bit_cast<quint64>(kGameXOrigin), 0x4099D924C8981EEEull);
    EXPECT_EQ(std::bit_cast<quint64>(kGameZOrigin), 0x409BA8EDA75139C5ull);
}

TEST(Coordinates, RecordAtHundredHundred)
{
    // x adds the position to the origin while y subtracts it from origin + 1521: 3291.23 - 100 =
    // 3191.23.
    EXPECT_EQ(worldx(100, 0), float(1654.28592145623 + 100));
    EXPECT_EQ(worldy(100, 0), float(1770.2320835773 + 1521 - 100));
    EXPECT_EQ(numberText(worldx(100, 0)), " 1754.286");
    EXPECT_EQ(numberText(worldy(100, 0)), " 3191.232");
    // coordinateText drops the leading blank and the last decimal: " 1754.286" becomes "1754.28".
    EXPECT_EQ(coordinateText(worldx(100, 0)), "1754.28");
    EXPECT_EQ(coordinateText(worldy(100, 0)), "3191.23");
}

TEST(Coordinates, RecordAtOrigin)
{
    EXPECT_EQ(worldx(0, 0), float(1654.28592145623));
    EXPECT_EQ(worldy(0, 0), float(1770.2320835773 + 1521));
    EXPECT_EQ(coordinateText(worldx(0, 0)), "1654.28");
    EXPECT_EQ(coordinateText(worldy(0, 0)), "3291.23");
}

TEST(Coordinates, ScrollValuesAreAddedBack)
{
    // The scroll value is added to the position before converting: 350 + 490 = 840.
    EXPECT_EQ(worldx(350, 490), worldx(840, 0));
    // 576 + 944 = 1520, one less than 1521, leaving the origin plus 1.
    EXPECT_EQ(worldy(576, 944), float(1770.2320835773 + 1));
    EXPECT_EQ(worldy(-100, 100), worldy(0, 0));
}

TEST(Coordinates, DeletedRecordGivesFiniteValues)
{
    EXPECT_TRUE(std::isfinite(worldx(100000, 980)));
    EXPECT_TRUE(std::isfinite(worldy(100000, 944)));
    // A position of 100000 still gives finite values: 3291.23 - 100000 = -96708.77 on y.
    EXPECT_EQ(numberText(worldx(100000, 0)), " 101654.3");
    EXPECT_EQ(numberText(worldy(100000, 0)), "-96708.77");
}

TEST(MouseRecording, RoundsHalvesToTheEvenNeighbour)
{
    // Halves go to the even neighbour (10.5 gives 10, 11.5 gives 12), and values beyond the 16-bit
    // range stop at 32767 or -32768.
    const std::pair<double, qint16> cases[] = {{10.5, 10}, {11.5, 12}, {-0.5, 0}, {2.4, 2}, {2.6, 3}, {0, 0},
                                               {695.5, 696}, {1e9, 32767}, {-1e9, -32768}};
    for (const auto& [position, recorded] : cases)
        EXPECT_EQ(recordedMouse(position), recorded) << position;
}

} // namespace
