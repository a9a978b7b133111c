/*
 * Tests the zoom steps, the zoom that shows the whole landscape, and the mapping between view
 * pixels and landscape pixels at each step.
 */
#include "model/Coordinates.h"
#include "model/ViewZoom.h"

#include <gtest/gtest.h>

namespace {

TEST(ViewZoom, StepsInAndOutStopAtTheEnds)
{
    // The steps seen here are 25, 33, 50, 67, 100, 150, 200, 300 and 400, with 25 and 400 as the
    // ends.
    const struct {
        int percent, in, out;
    } cases[] = {{25, 33, 25}, {33, 50, 25}, {67, 100, 50}, {100, 150, 67}, {300, 400, 200}, {400, 400, 300},
                 // a zoom between steps goes to the neighbouring step
                 {80, 100, 67}};
    for (const auto& c : cases) {
        EXPECT_EQ(zoomedIn(c.percent), c.in) << c.percent;
        EXPECT_EQ(zoomedOut(c.percent), c.out) << c.percent;
    }
}

TEST(ViewZoom, TheWholeMapFitsAtTheLargestStepThatShowsAll)
{
    const QSize picture(kPictureWidth, kPictureHeight);
    // At 33 percent the 1676 by 1521 picture needs about 553 by 502 pixels and fits into 696 by
    // 577; at 50 percent it would need 838 across.
    EXPECT_EQ(zoomShowingAll(QSize(696, 577), picture), 33);
    EXPECT_EQ(zoomShowingAll(QSize(1676, 1521), picture), 100);
    EXPECT_EQ(zoomShowingAll(QSize(1675, 1521), picture), 67);
    EXPECT_EQ(zoomShowingAll(QSize(100, 100), picture), 25);
    EXPECT_EQ(zoomShowingAll(QSize(7000, 7000), picture), 400);
}

TEST(ViewZoom, AtHundredPercentTheMouseIsRecordedAsAlways)
{
    for (const double position : {0.0, 10.0, 10.5, 11.5, 10.4, 695.0, -3.5})
        EXPECT_EQ(recordedMouseAt(position, 100), recordedMouse(position)) << position;
    EXPECT_EQ(shownAt(123.0f, 100), 123.0f);
    EXPECT_EQ(shownPictureSize(5, 100), 5);
    EXPECT_EQ(shownPictureSize(15, 100), 15);
}

TEST(ViewZoom, TheMouseNamesTheLandscapePixelUnderIt)
{
    for (const int percent : kZoomSteps) {
        for (int pixel = 0; pixel < 3000; ++pixel) {
            // The view pixel lies where the pixel it records is shown.
            const qint16 recorded = recordedMouseAt(pixel, percent);
            EXPECT_LE(shownAt(recorded, percent), float(pixel)) << percent << " " << pixel;
            EXPECT_GT(shownAt(float(recorded + 1), percent), float(pixel)) << percent << " " << pixel;
            // Enlarged, every landscape pixel is reached where it is shown.
            if (percent >= 100) {
                EXPECT_EQ(recordedMouseAt(shownAt(float(pixel), percent), percent), pixel) << percent << " " << pixel;
            }
        }
        // Every hundredth pixel is reached at every zoom.
        for (int pixel = 0; pixel < 1700; pixel += 100)
            EXPECT_EQ(recordedMouseAt(shownAt(float(pixel), percent), percent), pixel) << percent << " " << pixel;
    }
    // At 400 percent view pixel 43 is 10.75 landscape pixels, recorded as 10; at 33 percent view
    // pixel 10 is about 30.3, recorded as 30.
    EXPECT_EQ(recordedMouseAt(43, 400), 10);
    EXPECT_EQ(recordedMouseAt(44, 400), 11);
    EXPECT_EQ(recordedMouseAt(10, 25), 40);
    EXPECT_EQ(recordedMouseAt(10, 33), 30);
}

TEST(ViewZoom, PicturesAreNeverSmallerThanEightPixels)
{
    const struct {
        int size, percent, shown;
    } cases[] = {{15, 25, 8}, {15, 50, 8}, {15, 67, 10}, {15, 150, 23}, {15, 400, 60}, {5, 400, 20}, {5, 150, 8}};
    // Sizes scale by the percent, round to the nearest pixel and go no lower than 8: 15 at 67
    // percent is 10.05, shown as 10.
    for (const auto& c : cases)
        EXPECT_EQ(shownPictureSize(c.size, c.percent), c.shown) << c.size << " " << c.percent;
    // landscapePixels rounds up: 577 view pixels at 400 percent are 144.25 landscape pixels,
    // counted as 145.
    EXPECT_EQ(landscapePixels(696, 25), 2784);
    EXPECT_EQ(landscapePixels(696, 33), 2110);
    EXPECT_EQ(landscapePixels(577, 400), 145);
}

} // namespace
