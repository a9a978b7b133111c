#include "model/HitTest.h"
#include "model/Coordinates.h"
#include "model/SharedState.h"

#include <QStringList>
#include <random>

#include <gtest/gtest.h>

namespace {

int place(SharedState& state, TypeKey key, qint16 x = 0, qint16 y = 0)
{
    state.mousex = x;
    state.mousey = y;
    return state.createRecord(key);
}

TEST(RecordCreation, FirstPlacementIsTheFirstCitadel)
{
    SharedState state;
    state.mousex = 100;
    state.mousey = 120;
    ASSERT_EQ(state.createRecord(TypeKey::Zitadelle), 1);
    const ObjectRecord& record = state.objects[1];
    EXPECT_EQ(record.name, "Zitadelle 1");
    EXPECT_EQ(record.index, 1);
    EXPECT_EQ(record.x, 100.0f);
    EXPECT_EQ(record.y, 120.0f);
    EXPECT_EQ(state.counter(TypeKey::Zitadelle), 1);
    EXPECT_EQ(state.curindex, 1);
    EXPECT_TRUE(state.placedflag);
}

TEST(RecordCreation, SerialsCountPerTypeInPlacementOrder)
{
    SharedState state;
    const TypeKey order[] = {TypeKey::Zitadelle, TypeKey::DorfZ, TypeKey::DorfZ, TypeKey::DorfZ,
                             TypeKey::Huette,    TypeKey::DorfZ, TypeKey::GrHuette};
    for (TypeKey key : order)
        place(state, key);
    const QStringList expected = {"Zitadelle 1", "DorfZ 1", "DorfZ 2", "DorfZ 3", "Hütte 1", "DorfZ 4", "GrHütte 1"};
    ASSERT_EQ(state.co(), expected.size());
    for (int i = 1; i <= state.co(); ++i) {
        EXPECT_EQ(state.objects[i].name, expected[i - 1]);
        EXPECT_EQ(state.objects[i].index, i);
    }
    EXPECT_EQ(state.counter(TypeKey::DorfZ), 4);
    EXPECT_EQ(state.counter(TypeKey::Baum), 0);
}

TEST(RecordCreation, DeletedObjectsKeepTheirSerial)
{
    SharedState state;
    place(state, TypeKey::Zitadelle);
    for (int i = 0; i < 9; ++i)
        place(state, TypeKey::Huette, 200, 150);
    state.mousex = 201;
    state.mousey = 151;
    state.deleteCurrent();
    EXPECT_EQ(state.objects[2].x, SharedState::kDeletedPosition);
    EXPECT_EQ(state.objects[2].name, "Hütte 1");
    place(state, TypeKey::Huette);
    EXPECT_EQ(state.objects[state.co()].name, "Hütte 10");
    EXPECT_EQ(state.counter(TypeKey::Huette), 10);
}

TEST(RecordCreation, FullTableRefusesAndChangesNothing)
{
    SharedState state;
    for (int i = 0; i < ObjectTable::kCapacity; ++i)
        ASSERT_NE(place(state, i == 0 ? TypeKey::Zitadelle : TypeKey::Baum), 0);
    state.curindex = 5;
    state.placedflag = false;

    EXPECT_EQ(place(state, TypeKey::Baum), 0);
    EXPECT_EQ(state.co(), 32767);
    EXPECT_EQ(state.counter(TypeKey::Baum), 32766);
    EXPECT_EQ(state.curindex, 5);
    EXPECT_FALSE(state.placedflag);
    EXPECT_EQ(state.objects[32767].name, "Baum 32766");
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
    EXPECT_EQ(typeKeyFromText(u"hütte"), std::nullopt);
}

TEST(HitBox, IsOpenFifteenSquare)
{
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
    SharedState state;
    place(state, TypeKey::Zitadelle, 0, 0);
    place(state, TypeKey::Baum, 400, 400);
    place(state, TypeKey::Huette, 100, 100);
    place(state, TypeKey::Feld, 300, 300);
    place(state, TypeKey::Lager, 105, 105);
    state.mousex = 110;
    state.mousey = 110;
    state.curindex = 0;
    EXPECT_TRUE(state.scanFirstHit());
    EXPECT_EQ(state.curindex, 3);

    state.mousex = 600;
    EXPECT_FALSE(state.scanFirstHit());
    EXPECT_EQ(state.curindex, 3);
}

TEST(HitBox, FirstHitAgreesWithAScanOfEveryRecord)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(-40, 120);
    SharedState state;
    auto scan = [&] {
        for (const ObjectRecord& record : state.objects) {
            if (inHitBox(record, state.mousex, state.mousey))
                return int(record.index);
        }
        return 0;
    };
    for (int step = 0; step < 3000; ++step) {
        state.mousex = qint16(coordinate(random));
        state.mousey = qint16(coordinate(random));
        switch (step % 5) {
        case 0:
        case 1:
            state.createRecord(TypeKey::Huette);
            break;
        case 2:
            state.scrollHorizontally(qint16(coordinate(random) + 40));
            break;
        case 3:
            state.scrollVertically(qint16(coordinate(random) + 40));
            break;
        case 4:
            state.curindex = qint16(1 + step % state.co());
            state.moveCurrentTo(qint16(coordinate(random)), qint16(coordinate(random)));
            break;
        }
        ASSERT_EQ(state.objects.firstHit(state.mousex, state.mousey), scan()) << "step " << step;
    }
}

TEST(Scrolling, ShiftsEveryRecordAndComesBack)
{
    SharedState state;
    place(state, TypeKey::Zitadelle, 100, 100);
    place(state, TypeKey::Huette, 600, 50);
    state.objects.moveTo(2, SharedState::kDeletedPosition, 600);

    state.scrollHorizontally(490);
    EXPECT_EQ(state.objects[1].x, -390.0f);
    EXPECT_EQ(state.objects[2].x, 100000.0f - 490.0f);
    EXPECT_EQ(state.objects[2].y, 600.0f);
    EXPECT_EQ(state.gameX(1), worldx(100, 0));

    state.scrollHorizontally(980);
    state.scrollHorizontally(0);
    state.scrollVertically(944);
    EXPECT_EQ(state.objects[1].y, 100.0f - 944.0f);
    EXPECT_EQ(state.gameZ(1), worldy(100, 0));
    state.scrollVertically(0);
    EXPECT_EQ(state.objects[1].x, 100.0f);
    EXPECT_EQ(state.objects[1].y, 100.0f);
}

TEST(MovePick, ConvertsPicturePixelsToTheView)
{
    SharedState state;
    place(state, TypeKey::Zitadelle, 10, 10);
    place(state, TypeKey::Huette, 20, 20);
    state.scrollHorizontally(490);
    state.moveCurrentTo(600, 250);
    EXPECT_EQ(state.objects[2].x, 110.0f);
    EXPECT_EQ(state.objects[2].y, 250.0f);
}

} // namespace
