#include "model/ObjectReveal.h"

#include <gtest/gtest.h>

namespace {

const QSize kView(696, 577);

TEST(ObjectReveal, ScrollsOnlyWhenThePictureIsOutOfSight)
{
    const struct {
        float x, y;
        QPoint scroll, expected;
    } cases[] = {
        {100, 100, {0, 0}, {0, 0}},               // in sight
        {681, 562, {0, 0}, {0, 0}},               // its last pixels on the view's edge
        {682, 100, {0, 0}, {682 + 8 - 348, 0}},   // one pixel beyond: to the middle
        {600, 500, {980, 944}, {260, 220}},       // left and above the view
        {1660, 1510, {0, 0}, {980, 944}},         // as far as the landscape goes
        {5, 5, {490, 477}, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scrollShowing(c.x, c.y, kView, c.scroll), c.expected) << c.x << "," << c.y;
}

TEST(ObjectReveal, PointWhereTheScanFindsTheObject)
{
    ObjectTable objects;
    objects.append(10, 10, "Zitadelle 1");
    objects.append(200, 200, "Hütte 1");
    objects.append(205, 205, "Feld 1"); // its middle lies in the hut's box
    objects.append(200, 200, "Hütte 2"); // wholly under the first hut
    EXPECT_EQ(pointOpening(objects, 1), QPoint(17, 17));
    const std::optional<QPoint> field = pointOpening(objects, 3);
    ASSERT_TRUE(field);
    EXPECT_EQ(objects.firstHit(qint16(field->x()), qint16(field->y())), 3);
    // No point of its own: one beside its box where nothing is hit, so the current object stays.
    const std::optional<QPoint> covered = pointOpening(objects, 4);
    ASSERT_TRUE(covered);
    EXPECT_EQ(objects.firstHit(qint16(covered->x()), qint16(covered->y())), 0);
}

} // namespace
