#include "support/SampleGround.h"
#include "landscape/GroundPicture.h"
#include "landscape/GroundReader.h"
#include "model/Coordinates.h"

#include <gtest/gtest.h>

namespace {

const Ground& island()
{
    static const Ground ground = *readGround(sampleIslandFile().bytes).ground;
    return ground;
}

double gameX(int column)
{
    return worldx(float(column), 0);
}

double gameZ(int row)
{
    return worldy(float(row), 0);
}

// Blocks at columns 10-20 and rows 11-20 (the picture's area), every corner alike.
Ground evenGround(quint8 luminosity)
{
    SampleLandscape landscape = sampleLandscape(10, 11, 11, 10, [&](int, int) {
        Ground::Corner corner;
        corner.altitude = 100;
        corner.luminosity = luminosity;
        return corner;
    });
    // Pure red over pure blue, three quarters red.
    landscape.countries = {plainCountry(0, 1, 192)};
    landscape.materialTexels = {quint16(31 << 10), quint16(31)};
    return *readGround(writeLandscape(landscape).bytes).ground;
}

TEST(GroundPicture, FillsThePictureArea)
{
    const QImage picture = groundPicture(island(), false);
    EXPECT_EQ(picture.size(), QSize(kPictureWidth, kPictureHeight));
    EXPECT_EQ(picture.format(), QImage::Format_RGB32);
}

// Each pixel stands for the game point the map view gives it: sea exactly where the game
// sees water there.
TEST(GroundPicture, SeaWhereTheGameSeesWater)
{
    const QImage picture = groundPicture(island(), false);
    int land = 0;
    for (int row = 0; row < kPictureHeight; ++row) {
        for (int column = 0; column < kPictureWidth; ++column) {
            const bool sea = picture.pixel(column, row) == kSeaColour;
            ASSERT_EQ(sea, island().isWater(gameX(column), gameZ(row))) << column << ", " << row;
            land += sea ? 0 : 1;
        }
    }
    // The island's 48 x 48 quads, less its shore.
    EXPECT_GT(land, 400 * 300);
}

TEST(GroundPicture, GroundIsTheMaterialsBlendLitByTheBakedLight)
{
    // Red 255 * 3/4 and blue 255 / 4, each times the light of the brightest corner, 248/256.
    EXPECT_EQ(groundPicture(evenGround(255), false).pixel(800, 700), qRgb(185, 0, 61));
    // The darkest light keeps about a third.
    EXPECT_EQ(groundPicture(evenGround(0), false).pixel(800, 700), qRgb(191 * 77 / 256, 0, 63 * 77 / 256));
}

TEST(GroundPicture, HeightLinesDarkenWhereTheHeightCrossesTenUnits)
{
    const QImage plain = groundPicture(island(), false);
    const QImage lined = groundPicture(island(), true);
    int lines = 0;
    for (int row = 1; row < kPictureHeight; ++row) {
        for (int column = 1; column < kPictureWidth; ++column) {
            if (plain.pixel(column, row) == lined.pixel(column, row))
                continue;
            ++lines;
            const double x = gameX(column);
            const double z = gameZ(row);
            ASSERT_FALSE(island().isWater(x, z));
            const int level = int(island().heightAt(x, z) / 10);
            const int left = int(island().heightAt(gameX(column - 1), z) / 10);
            const int above = int(island().heightAt(x, gameZ(row - 1)) / 10);
            EXPECT_TRUE(level != left || level != above) << column << ", " << row;
            EXPECT_LT(qGray(lined.pixel(column, row)), qGray(plain.pixel(column, row)));
        }
    }
    // Heights up to 94 * 0.67 = 63 units: six lines across the island.
    EXPECT_GT(lines, 6 * 300);
}

} // namespace
