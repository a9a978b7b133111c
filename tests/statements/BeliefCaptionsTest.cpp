/*
 * Checks that beliefCaptions turns an owner text into the four belief labels. "keiner" gives the
 * four default labels, and "Player1" to "Player4" replace only their own slot with "Glauben an
 * PlayerN". Any other text yields no value, because matching is exact: case, a trailing blank, a
 * fifth player and empty text all fail.
 */
#include "statements/BeliefCaptions.h"

#include <gtest/gtest.h>

namespace {

const char* const G1 = "Glaube , den Player1 noch für konvertierung braucht";
const char* const G2 = "Glaube , den Player2 noch für konvertierung braucht";
const char* const G3 = "Glaube , den Player3 noch für konvertierung braucht";
const char* const G4 = "Glaube , den Player4 noch für konvertierung braucht";

TEST(BeliefCaptions, OwnersPlayerIsLabelledAsBelievedIn)
{
    const struct {
        const char* owner;
        std::array<const char*, 4> captions; // all nullptr: the labels stay as they are
    } cases[] = {
        {"keiner", {G1, G2, G3, G4}},
        {"Player1", {"Glauben an Player1", G2, G3, G4}},
        {"Player2", {G1, "Glauben an Player2", G3, G4}},
        {"Player3", {G1, G2, "Glauben an Player3", G4}},
        {"Player4", {G1, G2, G3, "Glauben an Player4"}},
        {"player1", {}},
        {"Player5", {}},
        {"Keiner", {}},
        {"Player1 ", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        const auto captions = beliefCaptions(QString(c.owner));
        // Every case that expects labels sets slot 0, so a null there marks the cases that expect
        // no value.
        if (!c.captions[0]) {
            EXPECT_FALSE(captions.has_value()) << c.owner;
            continue;
        }
        // The dereference below needs a value, so ASSERT ends this case instead of letting it read
        // an empty optional.
        ASSERT_TRUE(captions.has_value()) << c.owner;
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ((*captions)[i], QString(c.captions[i])) << c.owner << " label " << i;
    }
}

} // namespace
