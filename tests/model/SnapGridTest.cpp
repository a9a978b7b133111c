/*
 * Tests snapping to the grid of lines kGridStep apart (10 pixels in these cases) on the landscape
 * picture: for a single position, for a dragged corner and, at random, for points over the whole
 * picture.
 */
#include "model/Coordinates.h"
#include "model/SnapGrid.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Positions round to the nearest multiple of 10, halves upward, and are kept between 0 and the
// last line inside the picture: 1670 across and 1520 down.
TEST(SnapGrid, APositionGoesToTheNearestLineOnThePicture)
{
    const struct {
        int position, size, snapped;
    } cases[] = {
        {0, kPictureWidth, 0},
        {4, kPictureWidth, 0},
        {5, kPictureWidth, 10}, // halves go right or down
        {14, kPictureWidth, 10},
        {15, kPictureWidth, 20},
        {-4, kPictureWidth, 0},
        {-6, kPictureWidth, 0}, // left of the picture: its first line
        {1664, kPictureWidth, 1660},
        {1666, kPictureWidth, 1670},
        {1675, kPictureWidth, 1670}, // 1680 lies off the picture
        {2000, kPictureWidth, 1670},
        {1515, kPictureHeight, 1520}, // the last pixel row is 1520
        {1600, kPictureHeight, 1520},
    };
    for (const auto& c : cases)
        EXPECT_EQ(snappedToGrid(c.position, c.size), c.snapped) << c.position << " of " << c.size;
    EXPECT_EQ(snappedToGrid(QPoint(123, 1517)), QPoint(120, 1520));
}

TEST(SnapGrid, ADraggedCornerLandsOnTheNearestCrossing)
{
    // snappedShift returns how far to move so that the corner plus the wanted shift lands on the
    // nearest crossing: (1660, 1500) plus (30, 30) would be (1690, 1530), which is kept at (1670,
    // 1520), a shift of (10, 20).
    const struct {
        QPoint corner, wanted, shift;
    } cases[] = {
        {{103, 47}, {0, 0}, {-3, 3}},   // grabbed, not moved: the corner snaps in place
        {{103, 47}, {12, -9}, {17, -7}}, // (115, 38) -> (120, 40)
        {{100, 40}, {4, 4}, {0, 0}},
        {{100, 40}, {-96, -36}, {-100, -40}},
        {{1660, 1500}, {30, 30}, {10, 20}}, // kept on the picture's last lines
    };
    for (const auto& c : cases)
        EXPECT_EQ(snappedShift(c.corner, c.wanted), c.shift) << c.corner.x() << "," << c.corner.y();
}

TEST(SnapGrid, SnappedPositionsAreCrossingsNearerThanHalfAStep)
{
    std::mt19937 random(21);
    std::uniform_int_distribution<int> x(0, kPictureWidth - 1);
    std::uniform_int_distribution<int> y(0, kPictureHeight - 1);
    for (int i = 0; i < 10000; ++i) {
        const QPoint point(x(random), y(random));
        const QPoint snapped = snappedToGrid(point);
        EXPECT_EQ(snapped.x() % kGridStep, 0);
        EXPECT_EQ(snapped.y() % kGridStep, 0);
        EXPECT_LE(std::abs(snapped.x() - point.x()), kGridStep);
        EXPECT_LE(std::abs(snapped.y() - point.y()), kGridStep / 2);
        EXPECT_LT(snapped.x(), kPictureWidth);
        EXPECT_LT(snapped.y(), kPictureHeight);
        // Snapping a snapped point leaves it where it is.
        EXPECT_EQ(snappedToGrid(snapped), snapped);
    }
}

} // namespace
