/*
 * Tests StrewStroke, which strews pictures around the points a brush stroke passes. Each dab sets
 * a number of objects of the chosen kinds, sizes and turns within the settings, the stroke lays
 * dabs a radius apart along its way, and every picture stays whole on the landscape.
 */
#include "model/Coordinates.h"
#include "model/StrewBrush.h"

#include <gtest/gtest.h>

namespace {

// Side of a strewn picture in pixels; its centre lies 7 pixels past its corner.
constexpr int kSide = 15;

QPoint centreOf(const StrewnObject& object)
{
    return object.picture + QPoint(kSide / 2, kSide / 2);
}

bool withinRadius(const StrewnObject& object, QPoint point)
{
    const QPoint d = centreOf(object) - point;
    // Compares squared distances, so no root is taken and a centre exactly a radius away still
    // counts.
    return d.x() * d.x() + d.y() * d.y() <= StrewStroke::kRadius * StrewStroke::kRadius;
}

TEST(StrewBrushTest, EachDabSetsItsObjectsAroundThePointWithinTheSettings)
{
    for (unsigned seed = 0; seed < 200; ++seed) {
        // The settings as these tests use them: kinds 2, 5 and 7, four objects a dab, sizes from
        // 60 to 140 percent, and turning on.
        const StrewSettings settings{{2, 5, 7}, 4, 60, 140, true};
        StrewStroke stroke(settings, seed);
        const std::vector<StrewnObject> first = stroke.brushTo({800, 700});
        ASSERT_EQ(first.size(), 4u);
        for (const StrewnObject& object : first) {
            EXPECT_TRUE(withinRadius(object, {800, 700}));
            EXPECT_TRUE(object.kind == 2 || object.kind == 5 || object.kind == 7);
            EXPECT_GE(object.percent, 60);
            EXPECT_LE(object.percent, 140);
            EXPECT_GE(object.degrees, 0);
            EXPECT_LT(object.degrees, 360);
        }
        // strewn() holds every object of the stroke so far, which here is the first dab only.
        EXPECT_EQ(stroke.strewn(), first);
    }
}

TEST(StrewBrushTest, DabsComeOneRadiusApartAlongTheWay)
{
    const struct {
        QPoint to;
        std::size_t dabs;
    } moves[] = {
        {{110, 100}, 0},                         // short of a radius: nothing piles up
        {{100 + StrewStroke::kRadius, 100}, 1},  // a radius from the first dab
        {{100 + 4 * StrewStroke::kRadius, 100}, 3}, // a fast move leaves no gap
        {{100 + 4 * StrewStroke::kRadius, 100 + StrewStroke::kRadius - 1}, 0},
    };
    // Two objects a dab, size 100 percent, no turning; the first brushTo lays a dab at once.
    StrewStroke stroke({{0}, 2, 100, 100, false}, 7);
    ASSERT_EQ(stroke.brushTo({100, 100}).size(), 2u);
    for (const auto& move : moves) {
        const std::vector<StrewnObject> added = stroke.brushTo(move.to);
        EXPECT_EQ(added.size(), 2 * move.dabs) << move.to.x() << "," << move.to.y();
        for (const StrewnObject& object : added) {
            EXPECT_EQ(object.percent, 100);
            EXPECT_EQ(object.degrees, 0); // not turned
        }
    }
}

TEST(StrewBrushTest, EveryPictureStaysWholeOnTheLandscape)
{
    const QPoint corners[] = {{0, 0}, {kPictureWidth - 1, 0}, {0, kPictureHeight - 1},
                              {kPictureWidth - 1, kPictureHeight - 1}, {-50, 700}};
    for (unsigned seed = 0; seed < 50; ++seed) {
        // Ten objects a dab at each corner and at (-50, 700), left of the picture; every picture
        // must still fit inside.
        StrewStroke stroke({{0}, 10, 100, 100, true}, seed);
        for (const QPoint corner : corners)
            stroke.brushTo(corner);
        for (const StrewnObject& object : stroke.strewn()) {
            EXPECT_GE(object.picture.x(), 0);
            EXPECT_GE(object.picture.y(), 0);
            EXPECT_LE(object.picture.x(), kPictureWidth - kSide);
            EXPECT_LE(object.picture.y(), kPictureHeight - kSide);
        }
    }
}

TEST(StrewBrushTest, OddSettingsAreMadeSound)
{
    // No kind chosen strews the first; sizes given backwards are a range all the same.
    StrewStroke stroke({{}, 0, 150, 50, true}, 3);
    const std::vector<StrewnObject> added = stroke.brushTo({500, 500});
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added.front().kind, 0);
    EXPECT_GE(added.front().percent, 50);
    EXPECT_LE(added.front().percent, 150);
}

} // namespace
