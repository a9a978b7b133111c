/*
 * Tests OverviewDots, which sorts objects into 8-pixel cells by the middle of their pictures and
 * tells, per cell, which kind to colour given the hidden layers. put(id, kind, cell) moves an
 * object between cells and returns its former cell, and kindAt reads a cell's colour. The last
 * test checks that following changes one by one gives the same cells as putting every object
 * afresh.
 */
#include "model/OverviewDots.h"

#include <gtest/gtest.h>
#include <random>

namespace {

TEST(OverviewDots, AnObjectsCellHoldsTheMiddleOfItsPicture)
{
    // The cases fit a middle 7 pixels past the corner, cut into 8-pixel cells: (1668, 1513) has
    // its middle at (1675, 1520), cell (209, 190); a middle below 0 or at x 1676 lies off the
    // picture and has no cell.
    const struct {
        QPointF corner;
        std::optional<QPoint> cell;
    } cases[] = {
        {{0, 0}, QPoint(0, 0)},
        {{0.5f, 0}, QPoint(0, 0)},
        {{1, 0}, QPoint(1, 0)}, // middle at 8
        {{-7, -7}, QPoint(0, 0)},
        {{-8, 0}, std::nullopt},
        {{1668, 1513}, QPoint(209, 190)},
        {{1669, 0}, std::nullopt},
        {{100000, 100000}, std::nullopt}, // deleted
    };
    for (const auto& c : cases)
        EXPECT_EQ(OverviewDots::cellOf(c.corner), c.cell) << c.corner.x() << "," << c.corner.y();
}

TEST(OverviewDots, TheFirstKindOfACellThatIsShownColoursIt)
{
    OverviewDots dots;
    KindLayers layers;
    const QPoint cell(3, 4);
    EXPECT_EQ(dots.kindAt(cell, layers), std::nullopt);
    dots.put(1, TypeKey::Huette, cell);
    dots.put(2, TypeKey::Baum, cell);
    // Baum wins though it was put after Hütte, so the order of putting does not decide which kind
    // colours the cell.
    EXPECT_EQ(dots.kindAt(cell, layers), TypeKey::Baum);
    layers.setHidden(TypeKey::Baum, true);
    EXPECT_EQ(dots.kindAt(cell, layers), TypeKey::Huette);
    EXPECT_EQ(dots.put(1, TypeKey::Huette, QPoint(5, 5)), cell);
    // Baum still stands in the cell but is hidden, so nothing is shown there.
    EXPECT_EQ(dots.kindAt(cell, layers), std::nullopt);
    EXPECT_EQ(dots.kindAt(QPoint(5, 5), layers), TypeKey::Huette);
}

// Followed one change at a time, the cells hold what counting all objects anew gives.
TEST(OverviewDots, ChangesOneAtATimeGiveWhatARecountGives)
{
    KindLayers layers;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> column(0, 11);
        std::uniform_int_distribution<int> row(0, 9);
        std::uniform_int_distribution<int> kind(0, kTypeKeyCount - 1);
        struct Object {
            TypeKey type;
            std::optional<QPoint> cell;
        };
        std::vector<Object> objects;
        OverviewDots followed;
        for (int change = 0; change < 400; ++change) {
            const auto cell = random() % 8 == 0 ? std::nullopt : std::optional(QPoint(column(random), row(random)));
            if (objects.empty() || random() % 3 == 0) {
                objects.push_back({TypeKey(kind(random)), cell});
                followed.put(int(objects.size()), objects.back().type, cell);
            } else {
                const std::size_t which = random() % objects.size();
                objects[which].cell = cell;
                followed.put(int(which + 1), objects[which].type, cell);
            }
        }
        OverviewDots recounted;
        for (std::size_t i = 0; i < objects.size(); ++i)
            recounted.put(int(i + 1), objects[i].type, objects[i].cell);
        for (int r = 0; r < 10; ++r) {
            for (int c = 0; c < 12; ++c)
                ASSERT_EQ(followed.kindAt(QPoint(c, r), layers), recounted.kindAt(QPoint(c, r), layers)) << seed;
        }
    }
}

} // namespace
