/*
 * Tests the status bar texts: the game position under the mouse, the object count, and the note
 * that a script was written.
 */
#include "model/StatusTexts.h"

#include <gtest/gtest.h>

namespace {

TEST(StatusTexts, MousePositionAsTheScriptWritesIt)
{
    // The position rises with x and falls with y, offset by the scroll values: (100, 100) at no
    // scroll gives 1754.28 and 3191.23, and scrolling by 490 and 477 gives 2244.28 and 2714.23.
    const struct {
        float x, y;
        int h, v;
        const char* text;
    } cases[] = {
        {100, 100, 0, 0, R"(Spielposition: "1754.28,3191.23")"},
        {0, 0, 0, 0, R"(Spielposition: "1654.28,3291.23")"},
        {100, 100, 490, 477, R"(Spielposition: "2244.28,2714.23")"},
        {695, 576, 980, 944, R"(Spielposition: "3329.28,1771.23")"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mousePositionText(c.x, c.y, c.h, c.v), QString::fromUtf8(c.text)) << c.x << "," << c.y;
}

TEST(StatusTexts, ObjectCount)
{
    const struct {
        int objects, deleted;
        const char* text;
    } cases[] = {
        {0, 0, "0 Objekte"},
        {1, 0, "1 Objekt"},
        {12, 0, "12 Objekte"},
        {12, 2, "12 Objekte, 2 davon gelöscht"},
        {1, 1, "1 Objekt, 1 davon gelöscht"},
        {32767, 0, "32767 Objekte"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(objectCountText(c.objects, c.deleted), QString::fromUtf8(c.text));
}

TEST(StatusTexts, ScriptWritten)
{
    EXPECT_EQ(scriptWrittenText("/home/anna/Karten/Insel.txt", QTime(9, 5, 7)),
              "Skript geschrieben: /home/anna/Karten/Insel.txt um 09:05:07");
    EXPECT_EQ(scriptWrittenText("Insel.txt", QTime(23, 59, 0)), "Skript geschrieben: Insel.txt um 23:59:00");
}

} // namespace
