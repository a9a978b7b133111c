/*
 * Tests Selection, a set of table indices kept in ascending order, and ObjectTable::touching, the
 * rubber band's look-up, against a plain walk over every record.
 */
#include "model/ObjectTable.h"
#include "model/Selection.h"

#include <gtest/gtest.h>
#include <random>

namespace {

TEST(Selection, TogglesAddsAndForgetsInTableOrder)
{
    Selection selection;
    selection.toggle(5);
    selection.toggle(2);
    selection.toggle(9);
    // Toggled as 5, 2, 9, the indices still come back sorted.
    EXPECT_EQ(selection.indices(), (std::vector<int>{2, 5, 9}));
    selection.toggle(5);
    EXPECT_EQ(selection.indices(), (std::vector<int>{2, 9}));
    // Adding 2, already selected, keeps a single copy.
    selection.add({1, 2, 7});
    EXPECT_EQ(selection.indices(), (std::vector<int>{1, 2, 7, 9}));
    selection.forget(7);
    // Forgetting 8, never selected, changes nothing.
    selection.forget(8);
    EXPECT_EQ(selection.indices(), (std::vector<int>{1, 2, 9}));
    EXPECT_TRUE(selection.contains(9));
    EXPECT_FALSE(selection.contains(7));
    selection.clear();
    EXPECT_TRUE(selection.isEmpty());
}

// The rubber band's look-up through the grid finds exactly what a walk over every record
// finds, scrolled or not, for bands small and large.
TEST(RubberBand, FindsWhatAWalkOverEveryRecordFinds)
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> position(-200, 1800);
        ObjectTable table;
        for (int i = 0; i < 500; ++i)
            table.append(float(position(random)), float(position(random)), QStringLiteral("Baum %1").arg(i + 1));
        for (int i = 1; i <= 500; i += 7)
            table.setFlags(i, true, false);
        // The remainders lie in -36..36 and -40..40, so the records move either way.
        table.shift(float(position(random) % 37), float(position(random) % 41));
        // Odd seeds draw bands at most 60 wide, even seeds bands up to 2500, wider than the 2000
        // pixels the records spread over.
        std::uniform_int_distribution<int> size(0, seed % 2 ? 60 : 2500);
        for (int band = 0; band < 20; ++band) {
            const int left = position(random);
            const int top = position(random);
            const int right = left + size(random);
            const int bottom = top + size(random);
            std::vector<int> walked;
            for (const ObjectRecord& record : table) {
                // A record covers x to x + 14 inclusive; band and record share a pixel when the
                // closed ranges overlap on both axes.
                const bool shares = record.x <= float(right) && float(left) <= record.x + 14
                    && record.y <= float(bottom) && float(top) <= record.y + 14;
                if (shares && !record.deleted)
                    walked.push_back(record.index);
            }
            EXPECT_EQ(table.touching(float(left), float(top), float(right), float(bottom)), walked)
                << seed << " " << left << "," << top << " " << right << "," << bottom;
        }
    }
}

} // namespace
