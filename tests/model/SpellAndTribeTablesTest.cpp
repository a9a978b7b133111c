/*
 * Tests the spell and tribe tables: the spell names offered in a list, their lookup to script
 * codes, the level read from a code's suffix, and the tribe names with their codes.
 */
#include "model/SpellTable.h"
#include "model/TribeTable.h"

#include <gtest/gtest.h>

namespace {

TEST(SpellTable, ListOffersThirtyTwoNamesWithoutEis)
{
    const QStringList& list = spellList();
    ASSERT_EQ(list.size(), 32);
    EXPECT_EQ(list.first(), "keiner");
    EXPECT_EQ(list.last(), "Schwäche");
    // Eis is left out of the list, though lookupSpell still knows it.
    EXPECT_FALSE(list.contains("Eis"));
    EXPECT_EQ(list.indexOf("Feuerball Stufe 2"), 3);
}

struct SpellCase {
    const char* name;
    std::optional<QString> code;
};

TEST(SpellTable, LooksUpExactNames)
{
    // Lookup is exact in case and blanks; "keiner" gives an empty code, unlike an unknown name,
    // which gives no value at all.
    const SpellCase cases[] = {
        {"keiner", QString()},
        {"Eis", QString("CREATURE_SPELL_FREEZE")},
        {"Feuerball Stufe 2", QString("Fire_PU2")},
        {"Donnerkeil Stufe 2", QString("LIGHTNING_BOLT_PU2")},
        {"Stärke", QString("CREATURE_SPELL_STRONG")},
        {"Schwäche", QString("CREATURE_SPELL_WEAK")},
        {"", std::nullopt},
        {"feuerball", std::nullopt},
        {"Feuerball ", std::nullopt},
    };
    for (const SpellCase& c : cases)
        EXPECT_EQ(lookupSpell(QString(c.name)), c.code) << c.name;
    EXPECT_TRUE(lookupSpell(u"keiner")->isEmpty());
}

TEST(SpellTable, LevelsAndLowerCodes)
{
    // A level is read only from an upper-case _PU suffix with a digit; any other code, such as
    // "STORM_pu2" or "U1", has level 0. Base and level-one codes are checked only where the case
    // gives them.
    const struct {
        const char* code;
        int level;
        const char* base;
        const char* levelOne;
    } cases[] = {
        {"STORM_PU2", 2, "STORM", "STORM_PU1"},
        {"HEAL_PU1", 1, "HEAL", nullptr},
        {"Fire_PU2", 2, "Fire", "Fire_PU1"},
        {"LIGHTNING_BOLT_PU2", 2, "LIGHTNING_BOLT", "LIGHTNING_BOLT_PU1"},
        {"BEAM_EXPLOSION_PU2", 2, "BEAM_EXPLOSION", "BEAM_EXPLOSION_PU1"},
        {"WOOD", 0, nullptr, nullptr},
        {"", 0, nullptr, nullptr},
        {"U1", 0, nullptr, nullptr},
        {"STORM_pu2", 0, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(spellLevel(QString(c.code)), c.level) << c.code;
        if (c.base) {
            EXPECT_EQ(baseSpellCode(QString(c.code)), QString(c.base));
        }
        if (c.levelOne) {
            EXPECT_EQ(levelOneSpellCode(QString(c.code)), QString(c.levelOne));
        }
    }
}

TEST(TribeTable, NamesAndCodes)
{
    EXPECT_EQ(tribeNames(), (QStringList{"Kelten", "Azteken", "Indianer", "Japaner", "Tibetaner", "Griechen",
                                         "Wikinger", "Ägypter"}));
    EXPECT_EQ(lookupTribe(u"Wikinger"), "NORSE");
    EXPECT_EQ(lookupTribe(u"Ägypter"), "EGYPTIAN");
    EXPECT_EQ(lookupTribe(u"Kelten"), "CELTIC");
    // Names match in case exactly.
    EXPECT_EQ(lookupTribe(u"wikinger"), std::nullopt);
    EXPECT_EQ(lookupTribe(u"kelten"), std::nullopt);
    EXPECT_EQ(lookupTribe(u""), std::nullopt);
}

TEST(TribeTable, GameTribesAreTheCodesOfTheListAndAfrican)
{
    // AFRICAN counts as a game tribe, though no name of the list leads to it.
    for (const char16_t* code : {u"CELTIC", u"AFRICAN", u"AZTEC", u"JAPANESE", u"INDIAN", u"EGYPTIAN", u"GREEK",
                                 u"NORSE", u"TIBETAN"})
        EXPECT_TRUE(isGameTribe(code)) << QString::fromUtf16(code).toStdString();
    // Only the exact upper-case codes count: trailing blanks, lower case, list names and unknown
    // codes do not.
    for (const char16_t* code : {u"", u"celtic", u"CELTIC ", u"Kelten", u"ROMAN", u"_ABODE_A"})
        EXPECT_FALSE(isGameTribe(code)) << QString::fromUtf16(code).toStdString();
}

} // namespace
