/*
 * Checks the per-kind hidden and locked flags of KindLayers on a document holding a citadel, a
 * tree and a rock. Hidden kinds are neither hit nor selectable, while locked kinds are still hit
 * but not selectable, and allOpen holds only while no flag is set. Objects are placed and hit
 * through the shared mouse position, so it is set before each place or hit call.
 */
#include "document/MapDocument.h"
#include "model/KindLayers.h"
#include "model/SharedState.h"
#include "store/SettingsStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

class KindLayersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A citadel with a tree and a rock stacked on it, each 5 pixels further.
        place(TypeKey::Zitadelle, 100, 100);
        place(TypeKey::Baum, 105, 105);
        place(TypeKey::Stein, 110, 110);
    }
    // place reads the position from the shared state, so the mouse is moved there first.
    void place(TypeKey type, qint16 x, qint16 y)
    {
        state().mouseX = x;
        state().mouseY = y;
        document_.place(type);
    }
    SharedState& state() { return document_.state(); }
    // Returns the index of the first shown object under the position, 0 when none.
    int hitAt(qint16 x, qint16 y)
    {
        state().mouseX = x;
        state().mouseY = y;
        return state().firstShownHit();
    }

    TempDir dir_;
    // document_ takes *store_, so store_ must stay declared before document_, and dir_ before
    // both.
    std::unique_ptr<SettingsStore> store_ = SettingsStore::open(dir_.file("kavrel.sqlite3")).store;
    MapDocument document_{*store_};
};

TEST_F(KindLayersTest, HiddenKindsAreNotHitAndLockedOnesAreNotSelected)
{
    // At 112 the citadel is hit first (1); with it hidden the tree (2), with both hidden the rock
    // (3). At 107 the rock does not reach, so hiding the citadel and the tree leaves 0.
    const struct {
        std::vector<TypeKey> hidden, locked;
        int hitAt112, hitAt107;
        std::vector<bool> selects; // citadel, tree, rock
    } cases[] = {
        {{}, {}, 1, 1, {true, true, true}},
        {{TypeKey::Zitadelle}, {}, 2, 2, {false, true, true}},
        {{TypeKey::Zitadelle, TypeKey::Baum}, {}, 3, 0, {false, false, true}},
        {{}, {TypeKey::Zitadelle}, 1, 1, {false, true, true}}, // locked: still hit by a right click
        {{TypeKey::Baum}, {TypeKey::Stein}, 1, 1, {true, false, false}},
    };
    for (const auto& c : cases) {
        KindLayers& layers = state().layers;
        // Resetting to default flags keeps one case's settings out of the next.
        layers = {};
        for (const TypeKey type : c.hidden)
            layers.setHidden(type, true);
        for (const TypeKey type : c.locked)
            layers.setLocked(type, true);
        EXPECT_EQ(layers.allOpen(), c.hidden.empty() && c.locked.empty());
        EXPECT_EQ(hitAt(112, 112), c.hitAt112);
        EXPECT_EQ(hitAt(107, 107), c.hitAt107);
        for (int index = 1; index <= 3; ++index) {
            EXPECT_EQ(layers.selects(state().objects()[index]), c.selects[std::size_t(index - 1)]) << index;
            // shows is the opposite of the kind's hidden flag, whatever its lock.
            EXPECT_EQ(layers.shows(state().objects()[index]), !layers.isHidden(*typeOfName(state().objects()[index].name)));
        }
        std::vector<int> selectable;
        for (int index = 1; index <= 3; ++index) {
            if (c.selects[std::size_t(index - 1)])
                selectable.push_back(index);
        }
        EXPECT_EQ(layers.selectable(state().objects(), {1, 2, 3}), selectable);
        // The first-hit scan of a right click or a placement skips hidden kinds too.
        state().currentIndex = 0;
        state().mouseX = 112;
        state().mouseY = 112;
        EXPECT_EQ(state().firstSelectableHit(), selectable.empty() ? 0 : selectable.front());
        // Locks do not stop this scan: with the citadel locked it still finds 1.
        EXPECT_EQ(state().scanFirstHit(), c.hitAt112 != 0);
        EXPECT_EQ(state().currentIndex, c.hitAt112);
    }
}

TEST_F(KindLayersTest, FlagsSetTwiceOrClearedLeaveTheLayersOpen)
{
    // Flags are per kind, not counts: setting twice needs one clear, and a kind still locked keeps
    // allOpen false.
    KindLayers& layers = state().layers;
    layers.setHidden(TypeKey::Baum, true);
    layers.setHidden(TypeKey::Baum, true);
    layers.setLocked(TypeKey::Baum, true);
    EXPECT_FALSE(layers.allOpen());
    layers.setHidden(TypeKey::Baum, false);
    EXPECT_FALSE(layers.allOpen());
    layers.setLocked(TypeKey::Baum, false);
    layers.setLocked(TypeKey::Baum, false);
    EXPECT_TRUE(layers.allOpen());
}

} // namespace
