#include "import/PositionReading.h"
#include "model/NumberText.h"
#include "model/SharedState.h"

#include <gtest/gtest.h>

namespace {

// The position argument of a pixel as the editors write it, without its quotes.
QString writtenAt(float x, float y)
{
    const GamePoint game = gamePoint({x, y});
    return coordinateText(game.x) + QLatin1Char(',') + coordinateText(game.z);
}

void expectExact(float x, float y)
{
    const std::optional<PositionReading> read = readPosition(writtenAt(x, y));
    ASSERT_TRUE(read) << x << "," << y;
    EXPECT_TRUE(read->exact) << x << "," << y;
    EXPECT_EQ(read->point, (PicturePoint{x, y})) << writtenAt(x, y).toStdString();
}

// Every pixel of the landscape and far beyond it, and where deleting puts objects, is read
// back from what the editors write for it.
TEST(PositionReading, EveryPixelComesBackFromItsCoordinates)
{
    for (int x = -200; x < 40000; ++x)
        expectExact(float(x), 500);
    for (int y = -200; y < 40000; ++y)
        expectExact(800, float(y));
    // Deleted at every scroll value: "101654." and "96708.7", the sign of z lost.
    for (int scroll = 0; scroll < 2000; ++scroll)
        expectExact(SharedState::kDeletedPosition + float(scroll), SharedState::kDeletedPosition + float(scroll));
}

TEST(PositionReading, ValuesNoPixelGivesAreTakenAtTheNearest)
{
    const std::pair<const char*, PicturePoint> cases[] = {
        {"1754.285,3191.23", {100, 100}}, // a third decimal
        {"1754.3,3191.2", {100, 100}},
        {"1754,3191", {100, 100}},
        {"1754.28, 3191.23", {100, 100}}, // a blank
        {"-5.00,3191.23", {-1659, 100}},  // the editors write no sign
    };
    for (const auto& [text, point] : cases) {
        const std::optional<PositionReading> read = readPosition(QString::fromLatin1(text));
        ASSERT_TRUE(read) << text;
        EXPECT_FALSE(read->exact) << text;
        EXPECT_EQ(read->point, point) << text;
    }
    for (const char* text : {"", "1754.28", "1754.28;3191.23", "x,3191.23", "1754.28,3191.23,1", "1e3,5", "+1754.28,5"})
        EXPECT_FALSE(readPosition(QString::fromLatin1(text))) << text;
}

} // namespace
