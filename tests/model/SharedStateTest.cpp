/*
 * Tests how MapDocument's steps change the SharedState table: the index, name and per-type serial
 * each placement gets, deletion that keeps the serial, the refusal of a full table, the open hit
 * box and the first-hit search, scrolling, and moving to a picked place. Each test builds a
 * MapState, a document over a settings store in a temporary folder, and places objects by setting
 * the mouse position before MapDocument::place.
 */
#include "document/MapDocument.h"
#include "model/Coordinates.h"
#include "model/HitTest.h"
#include "model/SharedState.h"
#include "store/SettingsStore.h"
#include "support/TempDir.h"

#include <QStringList>
#include <random>

#include <gtest/gtest.h>

namespace {

// The table changes through a map's steps; these tests look at the table.
class MapState {
public:
    MapDocument& document() { return document_; }
    SharedState& state() { return document_.state(); }

private:
    // Declared in this order so that the folder exists before the store opens its file in it, and
    // the store before the document that takes a reference to it; destruction runs the other way.
    TempDir dir_;
    std::unique_ptr<SettingsStore> store_ = SettingsStore::open(dir_.file("kavrel.sqlite3")).store;
    MapDocument document_{*store_};
};

// Returns what place returns: the new record's index, or 0 when the table refuses.
int place(MapState& map, TypeKey key, qint16 x = 0, qint16 y = 0)
{
    map.state().mouseX = x;
    map.state().mouseY = y;
    return map.document().place(key);
}

TEST(RecordCreation, FirstPlacementIsTheFirstCitadel)
{
    MapState map;
    SharedState& state = map.state();
    ASSERT_EQ(place(map, TypeKey::Zitadelle, 100, 120), 1);
    const ObjectRecord& record = state.objects()[1];
    EXPECT_EQ(record.name, "Zitadelle 1");
    EXPECT_EQ(record.index, 1);
    EXPECT_EQ(record.x, 100.0f);
    EXPECT_EQ(record.y, 120.0f);
    EXPECT_EQ(state.counter(TypeKey::Zitadelle), 1);
    EXPECT_EQ(state.currentIndex, 1);
    EXPECT_TRUE(state.justPlaced);
}

TEST(RecordCreation, SerialsCountPerTypeInPlacementOrder)
{
    MapState map;
    SharedState& state = map.state();
    const TypeKey order[] = {TypeKey::Zitadelle, TypeKey::DorfZ, TypeKey::DorfZ, TypeKey::DorfZ,
                             TypeKey::Huette,    TypeKey::DorfZ, TypeKey::GrHuette};
    for (TypeKey key : order)
        place(map, key);
    const QStringList expected = {"Zitadelle 1", "DorfZ 1", "DorfZ 2", "DorfZ 3", "Hütte 1", "DorfZ 4", "GrHütte 1"};
    ASSERT_EQ(state.count(), expected.size());
    for (int i = 1; i <= state.count(); ++i) {
        EXPECT_EQ(state.objects()[i].name, expected[i - 1]);
        EXPECT_EQ(state.objects()[i].index, i);
    }
    EXPECT_EQ(state.counter(TypeKey::DorfZ), 4);
    EXPECT_EQ(state.counter(TypeKey::Baum), 0);
}

TEST(RecordCreation, DeletedObjectsKeepTheirSerial)
{
    MapState map;
    SharedState& state = map.state();
    place(map, TypeKey::Zitadelle);
    for (int i = 0; i < 9; ++i)
        place(map, TypeKey::Huette, 200, 150);
    // (201, 151) lies inside the box of record 2, the first Hütte; the eight others at the same
    // place have higher indices, so scanFirstHit makes record 2 current.
    state.mouseX = 201;
    state.mouseY = 151;
    state.scanFirstHit();
    map.document().deleteObject(state.currentIndex);
    EXPECT_EQ(state.objects()[2].x, SharedState::kDeletedPosition);
    EXPECT_EQ(state.objects()[2].name, "Hütte 1");
    EXPECT_TRUE(state.objects()[2].deleted);
    // The serial of a deleted object is not reused: the tenth Hütte is named 10.
    place(map, TypeKey::Huette);
    EXPECT_EQ(state.objects()[state.count()].name, "Hütte 10");
    EXPECT_EQ(state.counter(TypeKey::Huette), 10);
}

TEST(RecordCreation, FullTableRefusesAndChangesNothing)
{
    MapState map;
    SharedState& state = map.state();
    for (int i = 0; i < ObjectTable::kCapacity; ++i)
        ASSERT_NE(place(map, i == 0 ? TypeKey::Zitadelle : TypeKey::Baum), 0);
    // Set to values a placement would change, so that a refused one shows by leaving them alone.
    state.currentIndex = 5;
    state.justPlaced = false;

    EXPECT_EQ(place(map, TypeKey::Baum), 0);
    // kCapacity placements filled the table; with the citadel first, 32766 of them are trees.
    EXPECT_EQ(state.count(), 32767);
    EXPECT_EQ(state.counter(TypeKey::Baum), 32766);
    EXPECT_EQ(state.currentIndex, 5);
    EXPECT_FALSE(state.justPlaced);
    EXPECT_EQ(state.objects()[32767].name, "Baum 32766");
}

TEST(TypeKeyOfName, IsTheTextBeforeTheLastBlank)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Hütte 3", "Hütte"},        {"Hütte 12", "Hütte"},   {"GrHütte 1000", "GrHütte"},
        {"DorfZ 32767", "DorfZ"},    {"Baum 10", "Baum"},     {"Zitadelle 1", "Zitadelle"},
        {"ohneblank", "ohneblank"}, {"", ""}};
    for (const auto& [name, key] : cases)
        EXPECT_EQ(typeKeyOfName(QString(name)), QString(key)) << name;
    EXPECT_EQ(typeKeyFromText(u"Hütte"), TypeKey::Huette);
    // Lookup from text matches case exactly.
    EXPECT_EQ(typeKeyFromText(u"hütte"), std::nullopt);
}

TEST(HitBox, IsOpenFifteenSquare)
{
    // A record at (100, 200) is hit only strictly inside: x from 101 to 114 and y from 201 to 214;
    // its corner, x 115 and y 215 miss.
    const ObjectRecord record{100, 200, "Hütte 1", 1};
    const struct {
        qint16 x, y;
        bool hit;
    } cases[] = {{100, 200, false}, {115, 201, false}, {101, 201, true}, {114, 214, true},
                 {101, 215, false}, {114, 200, false}, {107, 207, true}};
    for (const auto& c : cases)
        EXPECT_EQ(inHitBox(record, c.x, c.y), c.hit) << c.x << "," << c.y;
}

TEST(HitBox, FirstHitTakesTheLowestIndex)
{
    MapState map;
    SharedState& state = map.state();
    place(map, TypeKey::Zitadelle, 0, 0);
    place(map, TypeKey::Baum, 400, 400);
    place(map, TypeKey::Huette, 100, 100);
    place(map, TypeKey::Feld, 300, 300);
    place(map, TypeKey::Lager, 105, 105);
    // (110, 110) lies in the boxes of the Hütte at index 3 and the Lager at index 5; the lower
    // index wins.
    state.mouseX = 110;
    state.mouseY = 110;
    state.currentIndex = 0;
    EXPECT_TRUE(state.scanFirstHit());
    EXPECT_EQ(state.currentIndex, 3);

    state.mouseX = 600;
    // A miss returns false and leaves currentIndex as it was.
    EXPECT_FALSE(state.scanFirstHit());
    EXPECT_EQ(state.currentIndex, 3);
}

TEST(HitBox, FirstHitAgreesWithAScanOfEveryRecord)
{
    std::mt19937 random(7);
    // Coordinates from -40 to 120 crowd the objects so that boxes overlap often, while scrolls and
    // moves keep shifting them.
    std::uniform_int_distribution<int> coordinate(-40, 120);
    MapState map;
    SharedState& state = map.state();
    auto scan = [&] {
        for (const ObjectRecord& record : state.objects()) {
            if (inHitBox(record, state.mouseX, state.mouseY))
                return int(record.index);
        }
        return 0;
    };
    for (int step = 0; step < 3000; ++step) {
        state.mouseX = qint16(coordinate(random));
        state.mouseY = qint16(coordinate(random));
        switch (step % 5) {
        case 0:
        case 1:
            map.document().place(TypeKey::Huette);
            break;
        case 2:
            map.document().scrollHorizontally(qint16(coordinate(random) + 40));
            break;
        case 3:
            map.document().scrollVertically(qint16(coordinate(random) + 40));
            break;
        case 4:
            // Cycles through every record as the table grows.
            map.document().moveObject(1 + step % state.count(), qint16(coordinate(random)), qint16(coordinate(random)));
            break;
        }
        ASSERT_EQ(state.objects().firstHit(state.mouseX, state.mouseY), scan()) << "step " << step;
    }
}

TEST(Scrolling, ShiftsEveryRecordAndComesBack)
{
    MapState map;
    SharedState& state = map.state();
    place(map, TypeKey::Zitadelle, 100, 100);
    place(map, TypeKey::Huette, 600, 50);
    map.document().deleteObject(2);

    // Scroll values are absolute: 490 moves each record 490 pixels left, the deleted one included,
    // and scrolling back to 0 restores them; gameX still gives the game position of picture x 100.
    map.document().scrollHorizontally(490);
    EXPECT_EQ(state.objects()[1].x, -390.0f);
    EXPECT_EQ(state.objects()[2].x, 100000.0f - 490.0f);
    EXPECT_EQ(state.objects()[2].y, 100000.0f);
    EXPECT_EQ(state.gameX(1), worldx(100, 0));

    map.document().scrollHorizontally(980);
    map.document().scrollHorizontally(0);
    map.document().scrollVertically(944);
    EXPECT_EQ(state.objects()[1].y, 100.0f - 944.0f);
    EXPECT_EQ(state.gameZ(1), worldy(100, 0));
    map.document().scrollVertically(0);
    EXPECT_EQ(state.objects()[1].x, 100.0f);
    EXPECT_EQ(state.objects()[1].y, 100.0f);
}

TEST(MovePick, ConvertsPicturePixelsToTheView)
{
    MapState map;
    SharedState& state = map.state();
    place(map, TypeKey::Zitadelle, 10, 10);
    place(map, TypeKey::Huette, 20, 20);
    map.document().scrollHorizontally(490);
    // moveObject takes picture pixels: x 600 with the view scrolled by 490 is stored as 110, while
    // y, unscrolled, stays 250.
    map.document().moveObject(2, 600, 250);
    EXPECT_EQ(state.objects()[2].x, 110.0f);
    EXPECT_EQ(state.objects()[2].y, 250.0f);
    EXPECT_TRUE(state.objects()[2].moved);
}

} // namespace
