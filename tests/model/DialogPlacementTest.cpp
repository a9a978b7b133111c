#include "model/DialogPlacement.h"

#include <gtest/gtest.h>

namespace {

TEST(DialogPlacement, OffsetsInTwipsFromTheViewsCorner)
{
    const struct {
        QPoint origin;
        qint16 mouseX, mouseY;
        QPoint expected;
    } cases[] = {
        // 300 x 15 + 2500 = 7000 twips, 466.67 pixels; 200 x 15 + 1500 = 4500 twips, 300 pixels.
        {{0, 0}, 300, 200, {467, 300}},
        {{220, 75}, 300, 200, {220 + 467, 75 + 300}},
        {{220, 75}, 0, 0, {220 + 167, 75 + 100}},
        // 1 x 15 + 2500 = 2515 twips, 167.67 pixels.
        {{-1280, 40}, 1, 1, {-1280 + 168, 40 + 101}},
        {{10, 10}, 112, 112, {10 + 279, 10 + 212}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dialogBesideMouse(c.origin, c.mouseX, c.mouseY), c.expected) << c.mouseX << "," << c.mouseY;
}

TEST(DialogPlacement, KeptInsideTheScreen)
{
    const QRect screen(0, 0, 1280, 800);
    const QSize dialog(120, 160);
    const struct {
        QRect screen;
        QPoint topLeft;
        QSize size;
        QPoint expected;
    } cases[] = {
        {screen, {500, 300}, dialog, {500, 300}},    // inside: unchanged
        {screen, {1160, 640}, dialog, {1160, 640}},  // touching the right and bottom edges
        {screen, {1161, 300}, dialog, {1160, 300}},  // one pixel beyond the right edge
        {screen, {1250, 790}, dialog, {1160, 640}},  // beyond the corner
        {screen, {-30, -5}, dialog, {0, 0}},         // beyond the left and top edges
        {screen, {900, 500}, {2000, 1000}, {0, 0}},  // larger than the screen
        {QRect(1280, 24, 1024, 744), {2250, 700}, dialog, {2184, 608}}, // a second screen below a panel
    };
    for (const auto& c : cases)
        EXPECT_EQ(keptInside(c.screen, c.topLeft, c.size), c.expected) << c.topLeft.x() << "," << c.topLeft.y();
}

} // namespace
