/*
 * Checks the terrain lookups of a Ground: height and water at chosen points, corner lookup through
 * the block table, the split bit's choice of diagonal, and the status text made from height or
 * sea. All but the split test share one Ground read from the sample island through island(). The
 * split test builds a one-block Ground by hand for each value of the bit.
 */
#include "support/SampleGround.h"
#include "landscape/GroundReader.h"
#include "landscape/GroundText.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

const Ground& island()
{
    // The static local reads the sample on the first call only, so every test after that reuses
    // the same parsed island.
    static const Ground ground = *readGround(sampleIslandFile().bytes).ground;
    return ground;
}

// One expectation: a position in x and z, whether it is water there, and the height expected
// there.
struct Point {
    const char* what;
    double x;
    double z;
    bool water;
    double height;
};

// Altitude at corner (i, j) of the sample is i - 190 + j - 210, a step of 0.67 units each.
const Point kPoints[] = {
    {"a corner", 2000, 2200, false, 20 * 0.67},
    {"half way along x, in the plane of the lower triangle", 2005, 2200, false, 20.5 * 0.67},
    {"a quarter along z", 2000, 2202.5, false, 20.25 * 0.67},
    {"the first corner of a block", 2080, 2200, false, 28 * 0.67},
    {"the last quad of a block, reaching into the next", 2075, 2200, false, 27.5 * 0.67},
    {"a block's first row in z", 2000, 2240, false, 24 * 0.67},
    {"the sea on the island: water flag, shore flattened", 1950, 2080, true, 0},
    {"the first corner above the water", 1960, 2090, false, 5 * 0.67},
    {"no block west of the island", 1900, 2200, true, 0},
    {"no block far away", 100, 100, true, 0},
    {"the map's first corner", 0, 0, true, 0},
    {"off the map to the west", -0.5, 2200, true, 0},
    {"off the map to the north", 2000, 5120, true, 0},
    {"not a number", std::numeric_limits<double>::quiet_NaN(), 2200, true, 0},
};

TEST(Ground, HeightAndWaterAtKnownPoints)
{
    for (const Point& point : kPoints) {
        // SCOPED_TRACE puts the point's description into any failure message, since all points
        // share the two expectations below.
        SCOPED_TRACE(point.what);
        EXPECT_EQ(island().isWater(point.x, point.z), point.water);
        EXPECT_NEAR(island().heightAt(point.x, point.z), point.height, 1e-9);
    }
}

TEST(Ground, CornerLookUpFollowsTheTable)
{
    // By the altitude rule above, corner (192, 208) gives 2 - 2 = 0 and (239, 255) gives 49 + 45 =
    // 94, so these are the table's edges; -1 and 512 lie outside it.
    EXPECT_EQ(island().corner(191, 220), nullptr);
    ASSERT_NE(island().corner(192, 208), nullptr);
    EXPECT_EQ(island().corner(192, 208)->altitude, 0);
    EXPECT_EQ(island().corner(239, 255)->altitude, 94);
    EXPECT_EQ(island().corner(240, 255), nullptr);
    EXPECT_EQ(island().corner(-1, 208), nullptr);
    EXPECT_EQ(island().corner(512, 208), nullptr);
}

// One quad with corners 10 (x 0, z 0), 20 (x 1), 30 (z 1) and 100: the split bit decides
// which diagonal cuts it, and the point a quarter along both lies in the plane of its triangle.
TEST(Ground, SplitBitChoosesTheDiagonal)
{
    for (const bool split : {false, true}) {
        Ground ground;
        ground.blocks.resize(1);
        // A nonzero table entry makes block 0 present; 1 is the only block pushed into blocks.
        ground.blockTable[0] = 1;
        Ground::Block& block = ground.blocks[0];
        // Corner index is x * 17 + z, as the labels show: index 17 is x 1, index 1 is z 1, index
        // 18 both.
        block[0].altitude = 10;
        block[17].altitude = 20;
        block[1].altitude = 30;
        block[18].altitude = 100;
        block[0].properties = split ? Ground::Corner::kSplit : 0;
        // Without the split the diagonal runs from 10 to 100, with it from 20 to 30.
        EXPECT_NEAR(ground.heightAt(2.5, 2.5), (split ? 17.5 : 32.5) * 0.67, 1e-9) << split;
        // With a split, x 0.25 and z 0.75 lie on the diagonal itself, and 10 + 2.5 + 15 = 27.5 is
        // the same from either triangle.
        EXPECT_NEAR(ground.heightAt(2.5, 7.5), (split ? 27.5 : 42.5) * 0.67, 1e-9) << split;
        EXPECT_NEAR(ground.heightAt(7.5, 7.5), (split ? 62.5 : 77.5) * 0.67, 1e-9) << split;
    }
}

TEST(Ground, StatusTextSaysHeightOrSea)
{
    // 20 * 0.67 = 13.4 is shown with two decimals, and 20.25 * 0.67 = 13.5675 rounds to 13.57;
    // water and missing blocks both say Meer.
    EXPECT_EQ(groundText(island(), 2000, 2200), QStringLiteral("Höhe 13.40"));
    EXPECT_EQ(groundText(island(), 2002.5, 2200), QStringLiteral("Höhe 13.57"));
    EXPECT_EQ(groundText(island(), 1950, 2080), QStringLiteral("Meer"));
    EXPECT_EQ(groundText(island(), 100, 100), QStringLiteral("Meer"));
}

} // namespace
