/*
 * Tests ObjectList, a table model over the fixture's MapDocument with one row per object showing
 * name, type, state and position, kept in step with placements, confirmations, moves, deletions,
 * undo and redo, a type filter and a replaced map. The helpers read the display texts of the
 * model, so each expectation compares what a view would show. The first four tests run under
 * QAbstractItemModelTester, which checks every change signal the list sends; the full-table test
 * leaves it out.
 */
#include "document/MapDocument.h"
#include "document/ObjectList.h"
#include "support/DocumentFixture.h"

#include <QAbstractItemModelTester>

namespace {

// The list over a map's document, watched by Qt's model tester, which fails the
// test on any signal that does not fit the rows.
class ObjectListTest : public DocumentFixture {
protected:
    // The list is declared before the tester, so it is built first and the tester attaches to a
    // constructed model; swapping the two members would hand the tester a list not yet built.
    ObjectListTest() : list(document), tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal)
    {
    }

    // Returns the display text of each column of one row, in column order.
    QStringList row(int row)
    {
        QStringList texts;
        for (int column = 0; column < list.columnCount(); ++column)
            texts << list.index(row, column).data().toString();
        return texts;
    }
    QList<QStringList> rows()
    {
        QList<QStringList> all;
        for (int r = 0; r < list.rowCount(); ++r)
            all << row(r);
        return all;
    }
    // Confirms the named section with one stored homezeile entry, as a form would; the list then
    // shows that object as "bestätigt", and a single undo takes the confirmation back.
    void confirm(const QString& section)
    {
        StoreBatch batch(section);
        batch.set("homezeile", "CREATE_ABODE(0)");
        ASSERT_TRUE(document.confirm(section, batch, {}).ok());
    }

    ObjectList list;
    QAbstractItemModelTester tester;
};

TEST_F(ObjectListTest, ListsEveryObjectWithTypePositionAndState)
{
    EXPECT_EQ(list.rowCount(), 0);
    const QStringList headers = {"Name", "Typ", "Zustand", "Position"};
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(list.headerData(column, Qt::Horizontal).toString(), headers[column]);

    place(TypeKey::Zitadelle, 0, 0);
    place(TypeKey::GrHuette, 100, 100);
    place(TypeKey::DorfZ, 300, 200);
    // The expected positions follow the placed coordinates: x adds to the first number and y
    // subtracts from the second, so (100,100) turns 1654.28,3291.23 into 1754.28,3191.23.
    EXPECT_EQ(rows(), (QList<QStringList>{{"Zitadelle 1", "Zitadelle", "nie bestätigt", "1654.28,3291.23"},
                                          {"GrHütte 1", "Große Hütte", "nie bestätigt", "1754.28,3191.23"},
                                          {"DorfZ 1", "Dorfzentrum", "nie bestätigt", "1954.28,3091.23"}}));
    // kIndexRole gives the document's object index, not the row: the citadel holds index 1, so row
    // 1 is object 2.
    EXPECT_EQ(list.index(1, 0).data(ObjectList::kIndexRole).toInt(), 2);

    // Scrolling moves no object in the game.
    document.scrollHorizontally(490);
    EXPECT_EQ(row(1)[ObjectList::Position], "1754.28,3191.23");
}

TEST_F(ObjectListTest, FollowsConfirmationsDeletionsMovesAndUndo)
{
    place(TypeKey::Zitadelle, 0, 0);
    place(TypeKey::Huette, 100, 100);

    confirm("Hütte 1");
    EXPECT_EQ(row(1)[ObjectList::State], "bestätigt");
    ASSERT_TRUE(document.undo().ok());
    EXPECT_EQ(row(1)[ObjectList::State], "nie bestätigt"); // what the undo took back is no entry
    ASSERT_TRUE(document.redo().ok());
    EXPECT_EQ(row(1)[ObjectList::State], "bestätigt");

    // Object 2 is the hut; (200,150) shifts 1654.28,3291.23 to 1854.28,3141.23.
    document.moveObject(2, 200, 150);
    EXPECT_EQ(row(1)[ObjectList::Position], "1854.28,3141.23");
    document.deleteObject(2);
    // A deleted object keeps its row, with an empty position.
    EXPECT_EQ(row(1), (QStringList{"Hütte 1", "Hütte", "gelöscht", ""}));
    ASSERT_TRUE(document.undo().ok());
    EXPECT_EQ(row(1), (QStringList{"Hütte 1", "Hütte", "bestätigt", "1854.28,3141.23"}));

    // Undoing placements takes the rows away, the last first.
    ASSERT_TRUE(document.undo().ok()); // the move
    ASSERT_TRUE(document.undo().ok()); // the confirmation
    ASSERT_TRUE(document.undo().ok()); // the placement
    EXPECT_EQ(list.rowCount(), 1);
    place(TypeKey::Feld, 10, 10);
    // The new field takes row 1, freed by the undone hut, and its number counts only fields.
    EXPECT_EQ(row(1)[0], "Feld 1");
}

TEST_F(ObjectListTest, FilterShowsOneType)
{
    place(TypeKey::Zitadelle, 0, 0);
    place(TypeKey::Huette, 100, 100);
    place(TypeKey::Feld, 100, 100);
    place(TypeKey::Huette, 200, 100);
    // Objects are 1 citadel, 2 hut, 3 field, 4 hut; the filter keeps the two huts in index order.
    list.setTypeFilter(TypeKey::Huette);
    EXPECT_EQ(list.rowCount(), 2);
    EXPECT_EQ(row(0)[0], "Hütte 1");
    EXPECT_EQ(row(1)[0], "Hütte 2");
    // rowOf maps an object index to its row under the filter and gives nullopt for an object the
    // filter hides, such as field 3.
    EXPECT_EQ(list.rowOf(4), 1);
    EXPECT_EQ(list.rowOf(3), std::nullopt);

    place(TypeKey::Feld, 100, 100);
    place(TypeKey::Huette, 300, 100);
    EXPECT_EQ(list.rowCount(), 3);
    confirm("Hütte 3");
    EXPECT_EQ(row(2)[ObjectList::State], "bestätigt");
    ASSERT_TRUE(document.undo().ok());
    ASSERT_TRUE(document.undo().ok()); // the hut's placement
    ASSERT_TRUE(document.undo().ok()); // the field's: not in the list
    // Undoing the hidden field's placement leaves the filtered row count unchanged.
    EXPECT_EQ(list.rowCount(), 2);

    list.setTypeFilter(std::nullopt);
    EXPECT_EQ(list.rowCount(), 4);
}

TEST_F(ObjectListTest, AnotherMapTakesThePlaceOfTheRows)
{
    place(TypeKey::Zitadelle, 0, 0);
    MapContent content;
    content.objects = {{"Zitadelle 1", 10, 10}, {"Lager 1", 50, 60}, {"Lager 2", 0, 0, true}};
    putEntry(content.sections, "Lager 1", "Zeile", "CREATE_ABODE(1)");
    // replace drops the earlier map's rows; the entry under "Lager 1" makes it confirmed, and the
    // third object's true flag makes it deleted, with no position.
    document.replace(content, {}, false);
    EXPECT_EQ(rows(), (QList<QStringList>{{"Zitadelle 1", "Zitadelle", "nie bestätigt", "1664.28,3281.23"},
                                          {"Lager 1", "Lager", "bestätigt", "1704.28,3231.23"},
                                          {"Lager 2", "Lager", "gelöscht", ""}}));
}

// Without the tester, which reads every row at every change.
class FullObjectListTest : public DocumentFixture {
protected:
    ObjectList list{document};
};

TEST_F(FullObjectListTest, AFullTableStaysAList)
{
    place(TypeKey::Zitadelle, 0, 0);
    SharedState& state = document.state();
    while (!state.objects().isFull()) {
        // mouseX spreads placements over 0 to 599; state.count() picks the type, so even indices
        // get huts and odd ones large huts.
        state.mouseX = qint16(state.count() % 600);
        document.place(state.count() % 2 ? TypeKey::Huette : TypeKey::GrHuette);
    }
    EXPECT_EQ(list.rowCount(), ObjectTable::kCapacity);
    // Row 32766 holds object 32767, odd, so a large hut: the 16383rd of indices 3, 5, … 32767.
    EXPECT_EQ(list.index(32766, ObjectList::Name).data().toString(), "GrHütte 16383");
    EXPECT_EQ(list.index(32766, ObjectList::State).data().toString(), "nie bestätigt");
    list.setTypeFilter(TypeKey::Huette);
    // Huts hold the even indices 2 to 32766, 16383 of them; object 32767 is a large hut and has no
    // row under this filter.
    EXPECT_EQ(list.rowCount(), 16383);
    EXPECT_EQ(list.rowOf(32767), std::nullopt);
}

} // namespace
