/*
 * Checks how three typed boxes (kind name, size in percent, rotation in degrees) become a tree or
 * rock statement. Unit helpers bring any angle into one turn and give it as whole thousandths of a
 * radian or as radians, and turn percent into whole thousandths or a factor. Kind tables give the
 * German names in a fixed order and map each one to a code. confirmScenery combines these with a
 * game position into one batch of writes, or into a refusal with an empty batch, and
 * storedSceneryBoxes reads the boxes back from the map entries or gives start texts.
 */
#include "document/MapEntries.h"
#include "model/NameTable.h"
#include "statements/SceneryKinds.h"
#include "statements/SceneryStatement.h"
#include "statements/SceneryUnits.h"
#include "support/BatchWrites.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// Where the statements' objects stand: "1754.28,3191.23".
constexpr float kGameX = 1754.2859f;
// The statements show this position as "1754.28,3191.23", so 1754.2859 loses its third decimal
// rather than being rounded up to 1754.29.
constexpr float kGameZ = 3191.232f;

TEST(SceneryUnits, DegreesBecomeThousandthsOfARadianAndRadians)
{
    const struct {
        double degrees;
        const char* milliradians;
        const char* radians;
    } cases[] = {
        {0, "0", "0.000000"},
        {359, "6266", "6.265732"},
        {90, "1571", "1.570796"},
        {180, "3142", "3.141593"},
        {0.5, "9", "0.008727"},
        {12.25, "214", "0.213803"},
        // Any angle, brought into one turn.
        {360, "0", "0.000000"},
        {720, "0", "0.000000"},
        {-90, "4712", "4.712389"},
        {-0.0, "0", "0.000000"},
        {1e20, "4887", "4.886922"}, // 280 degrees past whole turns
    };
    for (const auto& c : cases) {
        EXPECT_EQ(milliradianText(c.degrees), c.milliradians) << c.degrees;
        EXPECT_EQ(radianText(c.degrees), c.radians) << c.degrees;
    }
}

// Thousandths are percent times ten, rounded: 12.36 gives 123.6 and so 124, while 12.34 gives 123.
// The factor is percent divided by 100 with six decimals, so 33.3333 gives 0.333333.
TEST(SceneryUnits, PercentBecomesThousandthsAndAFactor)
{
    const struct {
        double percent;
        const char* thousandths;
        const char* factor;
    } cases[] = {
        {10, "100", "0.100000"},    {500, "5000", "5.000000"}, {100, "1000", "1.000000"},
        {12.36, "124", "0.123600"}, {12.34, "123", "0.123400"}, {33.3333, "333", "0.333333"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(thousandthsText(c.percent), c.thousandths) << c.percent;
        EXPECT_EQ(scaleText(c.percent), c.factor) << c.percent;
    }
}

// names() must give the names in exactly this order, and lookup must give each one's code as text;
// tree codes run from 0 to 22 in list order.
TEST(SceneryKinds, TreesByTheirGermanNames)
{
    const std::pair<const char*, const char*> rows[] = {
        {"Buche", "0"},        {"Birke", "1"},       {"Zeder", "2"},      {"Nadelbaum", "3"},
        {"Nadelbaum A", "4"},  {"Eiche", "5"},       {"Eiche A", "6"},    {"Olivenbaum", "7"},
        {"Palme", "8"},        {"Palme A", "9"},     {"Palme B", "10"},   {"Palme C", "11"},
        {"Kiefer", "12"},      {"Busch", "13"},      {"Busch A", "14"},   {"Busch B", "15"},
        {"Zypresse", "16"},    {"Zypresse A", "17"}, {"Gehölz", "18"},    {"Gehölz A", "19"},
        {"Hecke", "20"},       {"Hecke A", "21"},    {"Verbrannter Baum", "22"},
    };
    // The size check comes first so that the loop never indexes past the end of a shorter names()
    // list.
    ASSERT_EQ(treeKinds().names().size(), qsizetype(std::size(rows)));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(treeKinds().names()[qsizetype(i)], QString(rows[i].first));
        EXPECT_EQ(treeKinds().lookup(QString(rows[i].first)), QString(rows[i].second)) << rows[i].first;
    }
}

// Rock codes are not consecutive from 0. "Fels" is 2, and the other names run from 16 to 47, each
// shape in four stones in the order Kreide, Kalkstein, Sandstein, Vulkangestein.
TEST(SceneryKinds, RocksByTheirGermanNames)
{
    const std::pair<const char*, const char*> rows[] = {
        {"Fels", "2"},
        {"Findling 1 Kreide", "16"},        {"Findling 1 Kalkstein", "17"},
        {"Findling 1 Sandstein", "18"},     {"Findling 1 Vulkangestein", "19"},
        {"Findling 2 Kreide", "20"},        {"Findling 2 Kalkstein", "21"},
        {"Findling 2 Sandstein", "22"},     {"Findling 2 Vulkangestein", "23"},
        {"Findling 3 Kreide", "24"},        {"Findling 3 Kalkstein", "25"},
        {"Findling 3 Sandstein", "26"},     {"Findling 3 Vulkangestein", "27"},
        {"Flacher Fels Kreide", "28"},      {"Flacher Fels Kalkstein", "29"},
        {"Flacher Fels Sandstein", "30"},   {"Flacher Fels Vulkangestein", "31"},
        {"Langer Fels Kreide", "32"},       {"Langer Fels Kalkstein", "33"},
        {"Langer Fels Sandstein", "34"},    {"Langer Fels Vulkangestein", "35"},
        {"Fels Kreide", "36"},              {"Fels Kalkstein", "37"},
        {"Fels Sandstein", "38"},           {"Fels Vulkangestein", "39"},
        {"Spitzer Fels Kreide", "40"},      {"Spitzer Fels Kalkstein", "41"},
        {"Spitzer Fels Sandstein", "42"},   {"Spitzer Fels Vulkangestein", "43"},
        {"Eckiger Fels Kreide", "44"},      {"Eckiger Fels Kalkstein", "45"},
        {"Eckiger Fels Sandstein", "46"},   {"Eckiger Fels Vulkangestein", "47"},
    };
    ASSERT_EQ(rockKinds().names().size(), qsizetype(std::size(rows)));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(rockKinds().names()[qsizetype(i)], QString(rows[i].first));
        EXPECT_EQ(rockKinds().lookup(QString(rows[i].first)), QString(rows[i].second)) << rows[i].first;
    }
}

// Trees give CREATE_TREE(0, position, code, thousandths of a radian, size in thousandths). Rocks
// give CREATE_MOBILESTATIC(position, code, radians, factor). The size box accepts a decimal comma
// and surrounding blanks: " 12,5 " is 12.5 percent and so 125. Both ends of the range, 10 and 500,
// are accepted, and 720 degrees turns into 0.
TEST(SceneryStatement, TreesAndRocksAtTheEdgesOfSizeAndRotation)
{
    const struct {
        SceneryKind kind;
        SceneryBoxes boxes;
        const char* statement;
    } cases[] = {
        {SceneryKind::Tree, {"Buche", "100", "0"}, R"(CREATE_TREE(0, "1754.28,3191.23", 0, 0, 1000))"},
        {SceneryKind::Tree, {"Verbrannter Baum", "10", "359"}, R"(CREATE_TREE(0, "1754.28,3191.23", 22, 6266, 100))"},
        {SceneryKind::Tree, {"Eiche A", "500", "90"}, R"(CREATE_TREE(0, "1754.28,3191.23", 6, 1571, 5000))"},
        {SceneryKind::Tree, {"Gehölz", " 12,5 ", "-90"}, R"(CREATE_TREE(0, "1754.28,3191.23", 18, 4712, 125))"},
        {SceneryKind::Rock, {"Fels", "100", "0"}, R"(CREATE_MOBILESTATIC("1754.28,3191.23", 2, 0.000000, 1.000000))"},
        {SceneryKind::Rock, {"Findling 1 Kreide", "10", "359"},
         R"(CREATE_MOBILESTATIC("1754.28,3191.23", 16, 6.265732, 0.100000))"},
        {SceneryKind::Rock, {"Eckiger Fels Vulkangestein", "500", "180"},
         R"(CREATE_MOBILESTATIC("1754.28,3191.23", 47, 3.141593, 5.000000))"},
        {SceneryKind::Rock, {"Fels Kalkstein", "33,5", "720"},
         R"(CREATE_MOBILESTATIC("1754.28,3191.23", 37, 0.000000, 0.335000))"},
    };
    for (const auto& c : cases) {
        // Every write goes into the section passed here, in a fixed order: the statement under
        // Zeile, then art, groesse and drehung. They hold the raw box texts, not the parsed
        // numbers.
        const Confirmation done = confirmScenery(c.kind, "Baum 3", c.boxes, kGameX, kGameZ);
        ASSERT_FALSE(done.refused()) << c.statement;
        // The boxes are stored as typed.
        EXPECT_EQ(writes(done.batch), (QStringList{QString("Baum 3|Zeile=") + c.statement, "Baum 3|art=" + c.boxes.kind,
                                                   "Baum 3|groesse=" + c.boxes.size,
                                                   "Baum 3|drehung=" + c.boxes.rotation}));
    }
}

// The kind must match a name of the chosen kind's own table exactly, so case ("buche"), a trailing
// blank ("Fels ") and a name from the other table are all refused. The size must parse as a plain
// number, so "50%" fails, and it must lie between 10 and 500 inclusive, so 9,99 and 500.01 fail.
// The rotation must parse, so "45°" and "1.2.3" fail. Each case breaks one box only, and any
// refusal leaves the batch empty.
TEST(SceneryStatement, RefusesWhatGivesNoStatement)
{
    const QString noKind = "Im Feld „Art“ steht keine Art aus der Liste. Bitte eine Art aus der Liste wählen.";
    const QString noSize =
        "Im Feld „Größe in Prozent“ steht keine Zahl. Bitte eine Zahl eintragen, zum Beispiel 100.";
    const QString sizeOutside = "Die Größe muss zwischen 10 und 500 Prozent liegen. Bitte im Feld „Größe in "
                                "Prozent“ eine Zahl von 10 bis 500 eintragen, zum Beispiel 100.";
    const QString noRotation = "Im Feld „Drehung in Grad“ steht keine Zahl. Bitte eine Zahl eintragen, zum Beispiel 0.";
    const struct {
        SceneryKind kind;
        SceneryBoxes boxes;
        QString refusal;
    } cases[] = {
        {SceneryKind::Tree, {"", "100", "0"}, noKind},
        {SceneryKind::Tree, {"buche", "100", "0"}, noKind},
        {SceneryKind::Tree, {"Fels", "100", "0"}, noKind},
        {SceneryKind::Rock, {"Buche", "100", "0"}, noKind},
        {SceneryKind::Rock, {"Fels ", "100", "0"}, noKind},
        {SceneryKind::Tree, {"Buche", "", "0"}, noSize},
        {SceneryKind::Rock, {"Fels", "groß", "0"}, noSize},
        {SceneryKind::Rock, {"Fels", "50%", "0"}, noSize},
        {SceneryKind::Tree, {"Buche", "9,99", "0"}, sizeOutside},
        {SceneryKind::Tree, {"Buche", "500.01", "0"}, sizeOutside},
        {SceneryKind::Rock, {"Fels", "0", "0"}, sizeOutside},
        {SceneryKind::Rock, {"Fels", "-100", "0"}, sizeOutside},
        {SceneryKind::Tree, {"Buche", "100", ""}, noRotation},
        {SceneryKind::Rock, {"Fels", "100", "45°"}, noRotation},
        {SceneryKind::Rock, {"Fels", "100", "1.2.3"}, noRotation},
    };
    for (const auto& c : cases) {
        const Confirmation done = confirmScenery(c.kind, "Stein 1", c.boxes, kGameX, kGameZ);
        // The three boxes are joined with "/" so that a failure names its case.
        EXPECT_EQ(done.refusal, c.refusal) << c.boxes.kind.toStdString() << "/" << c.boxes.size.toStdString() << "/"
                                           << c.boxes.rotation.toStdString();
        EXPECT_TRUE(done.batch.isEmpty());
    }
}

// Before any confirmation, a fresh store in a temporary folder gives the start texts Buche/100/0
// for a tree and Fels/100/0 for a rock. After the batch is committed, the texts come back exactly
// as typed: "0050" and "-1" are not normalised.
TEST(SceneryStatement, BoxesShowWhatWasConfirmedOrTheStartTexts)
{
    TempDir dir;
    const std::unique_ptr<SettingsStore> store = SettingsStore::open(dir.file("kavrel.sqlite3")).store;
    MapEntries entries(*store);
    EXPECT_EQ(storedSceneryBoxes(SceneryKind::Tree, entries, "Baum 1"), (SceneryBoxes{"Buche", "100", "0"}));
    EXPECT_EQ(storedSceneryBoxes(SceneryKind::Rock, entries, "Stein 1"), (SceneryBoxes{"Fels", "100", "0"}));

    // "0050" parses as 50, which lies inside 10 to 500, so the confirmation succeeds and its batch
    // can be committed.
    const Confirmation done = confirmScenery(SceneryKind::Rock, "Stein 1", {"Fels Kreide", "0050", "-1"}, kGameX, kGameZ);
    ASSERT_TRUE(store->commit(done.batch).ok());
    EXPECT_EQ(storedSceneryBoxes(SceneryKind::Rock, entries, "Stein 1"), (SceneryBoxes{"Fels Kreide", "0050", "-1"}));
}

// Each kind has its own window name and caption.
TEST(SceneryTraits, NamesAndCaptionsOfThePair)
{
    EXPECT_EQ(sceneryTraits(SceneryKind::Tree).windowName, "AForm14");
    EXPECT_EQ(sceneryTraits(SceneryKind::Tree).caption, "Eigenschaften des Baumes");
    EXPECT_EQ(sceneryTraits(SceneryKind::Rock).windowName, "AForm15");
    EXPECT_EQ(sceneryTraits(SceneryKind::Rock).caption, "Eigenschaften des Steines");
}

} // namespace
