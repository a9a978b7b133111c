/*
 * Tests the undo history of MapDocument over a SettingsStore in a temporary directory. Snapshot
 * gathers everything a step may change into one comparable value, and randomStep performs one
 * random user step. checkUndoAndRedo runs a series of such steps, then undoes and redoes them all
 * and compares snapshots each way. The named tests cover step names, names freed by an undone
 * placement, confirmations in maps that read the store and in maps of their own, a store that
 * refuses writes, the unsaved-changes flag, and saving and reopening mid-history.
 */
#include "document/MapDocument.h"
#include "document/MapFile.h"
#include "document/StepNames.h"
#include "export/ScriptWriter.h"
#include "store/SettingsStore.h"
#include "support/TempDir.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <random>
#include <sqlite3.h>

namespace {

// Everything a step may change, as comparable values: the table in picture pixels, the
// counters, the stored entries, the carried values and the script "Erstellen" would write.
struct Snapshot {
    std::vector<PlacedObject> objects;
    std::array<int, kTypeKeyCount> counters{};
    QStringList entries;
    CarriedValues carried;
    QByteArray script;
    QString scriptProblem;

    bool operator==(const Snapshot&) const = default;
};

class HistoryTest : public ::testing::Test {
protected:
    TempDir dir;
    std::unique_ptr<SettingsStore> store = SettingsStore::open(dir.file("kavrel.sqlite3")).store;
    std::unique_ptr<MapDocument> document = std::make_unique<MapDocument>(*store);

    void ownMap()
    {
        // Gives the document a map of its own in place of one that reads the store, which later
        // store entries no longer reach.
        MapContent content;
        putEntry(content.sections, kMapSection, kLandscapeKey, "FourGods");
        document->replace(content, {}, false);
    }

    // A map that reads the store keeps an entry that went away as the empty text: such a
    // map's entries, and maps compared with one, count empty entries as absent.
    Snapshot snapshot(bool emptyIsAbsent = false) const
    {
        emptyIsAbsent = emptyIsAbsent || document->readsStore();
        const MapContent content = document->content();
        Snapshot shot{content.objects, content.counters, {}, content.carried, {}, {}};
        // Entries come from the map section and each placed object's section. Keys are case-folded
        // and the lines sorted, so C1 and c1 compare equal and order does not matter.
        QStringList sections = {kMapSection};
        for (const PlacedObject& object : content.objects)
            sections << object.name;
        for (const QString& section : sections) {
            for (const auto& [key, value] : document->entries().entriesOf(section)) {
                if (!emptyIsAbsent || !value.isEmpty())
                    shot.entries << section + " | " + key.toCaseFolded() + " = " + value;
            }
        }
        shot.entries.sort();
        // The composed script and its problem text are compared too, so a step that changes what
        // would be written shows even when the entries match.
        const ComposedScript script = composeScript(document->entries(), document->state());
        shot.script = script.bytes;
        shot.scriptProblem = script.problem;
        return shot;
    }

    void refuseStoreWrites(bool refuse)
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(store->path().toUtf8().constData(), &db), SQLITE_OK);
        // A trigger in the store's own SQLite file makes every UPDATE of the entries table abort
        // with a disk-full message, while inserts are left alone. Passing false drops the trigger
        // again.
        const char* sql = refuse ? "CREATE TRIGGER full BEFORE UPDATE ON entries "
                                   "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END;"
                                 : "DROP TRIGGER full;";
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    // Unlike the paste test's place, x and y are used as view positions just as they are.
    int place(TypeKey type, qint16 x, qint16 y)
    {
        document->state().mouseX = x;
        document->state().mouseY = y;
        return document->place(type);
    }

    // One step of a user, chosen at random; false when the chosen step was not possible.
    bool randomStep(std::mt19937& random)
    {
        auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
        const int co = document->state().count();
        // With no objects only case 0 can be drawn, so an empty map always places. Otherwise each
        // of six cases has one chance in six, and a confirmation has two, through cases 3 and 4.
        switch (below(co == 0 ? 1 : 6)) {
        case 0:
            // Positions run from -20 to 699 and from -20 to 579. A placement that returns index 0
            // counts as not possible.
            return place(allTypeKeys()[std::size_t(below(kTypeKeyCount))], qint16(below(720) - 20),
                         qint16(below(600) - 20)) != 0;
        case 1:
            document->deleteObject(1 + below(co));
            return true;
        case 2:
            document->moveObject(1 + below(co), qint16(below(1676)), qint16(below(1521)));
            return true;
        case 3:
        case 4: {
            const QString name = document->objects()[1 + below(co)].name;
            // Some keys differ only in case, and the values include the empty text, non-ASCII text
            // and a quote. So a batch can overwrite, clear or set the same entry twice.
            static const QStringList keys = {"Zeile", "zeile", "homezeile", "Centercode", "Spell1code",
                                             "c1", "C1", "menschzeile", "Rasse", "bes"};
            static const QStringList values = {"", "CREATE_ABODE(0, \"1754.28,3191.23\", \"NORSE_ABODE_A\", 0, 1000, 0, 0)",
                                               "Dorfzentrum 1", "NORSE", "Ä€\"", "x"};
            StoreBatch batch(name);
            for (int n = 1 + below(4); n > 0; --n)
                batch.set(keys[below(int(keys.size()))], values[below(int(values.size()))]);
            CarriedValues carried;
            if (below(2) == 0)
                carried.insert(QStringList{"town.tribeCode", "villager.age", "dispenser.spellText"}[below(3)],
                               values[below(int(values.size()))]);
            return document->confirm(name, batch, carried).ok();
        }
        default: {
            StoreBatch batch(kMapSection);
            batch.set(QStringList{"name", "message", "magchance 3"}[below(3)], QString("Karte %1").arg(below(3)));
            return document->confirmMapOptions(batch, {{"mapOptions.name_karte", QString::number(below(9))}}).ok();
        }
        }
    }

    // Runs `steps` random steps, then undoes and redoes them all, checking each way.
    void checkUndoAndRedo(unsigned seed, int steps)
    {
        std::mt19937 random(seed);
        const Snapshot before = snapshot();
        const int start = document->historySize();
        int done = 0;
        // Only steps that succeed are counted, and each must add exactly one history entry, as the
        // size check after the loop requires.
        while (done < steps) {
            if (randomStep(random))
                ++done;
            if (random() % 5 == 0) // scrolling is no step, but moves the records in the view
                document->scrollHorizontally(qint16(random() % 981));
        }
        ASSERT_EQ(document->historySize(), start + steps) << "seed " << seed;
        const Snapshot after = snapshot();
        for (int i = 0; i < steps; ++i)
            ASSERT_TRUE(document->undo().ok()) << "seed " << seed;
        ASSERT_EQ(snapshot(), before) << "seed " << seed << ": undoing every step";
        for (int i = 0; i < steps; ++i)
            ASSERT_TRUE(document->redo().ok()) << "seed " << seed;
        ASSERT_EQ(snapshot(), after) << "seed " << seed << ": doing every step again";
    }
};

TEST_F(HistoryTest, StepsAreNamedInGerman)
{
    ownMap();
    place(TypeKey::Zitadelle, 10, 10);
    place(TypeKey::Huette, 100, 100);
    EXPECT_EQ(document->undoText(), "Hütte 1 setzen");
    document->moveObject(2, 300, 300);
    EXPECT_EQ(document->undoText(), "Hütte 1 verschieben");
    document->deleteObject(2);
    EXPECT_EQ(document->undoText(), "Hütte 1 löschen");
    ASSERT_TRUE(document->confirm("Hütte 1", StoreBatch("Hütte 1"), {}).ok());
    EXPECT_EQ(document->undoText(), "Eigenschaften von Hütte 1");
    ASSERT_TRUE(document->confirmMapOptions(StoreBatch(kMapSection), {}).ok());
    EXPECT_EQ(document->undoText(), "Mapoptionen");
    ASSERT_TRUE(document->undo().ok());
    EXPECT_EQ(document->redoText(), "Mapoptionen");

    const std::pair<StepKind, const char*> names[] = {
        {StepKind::Place, "DorfZ 2 setzen"},
        {StepKind::Delete, "DorfZ 2 löschen"},
        {StepKind::Move, "DorfZ 2 verschieben"},
        {StepKind::Confirm, "Eigenschaften von DorfZ 2"},
        {StepKind::MapOptions, "Mapoptionen"},
    };
    for (const auto& [kind, name] : names)
        EXPECT_EQ(stepName(kind, "DorfZ 2").toStdString(), name);
}

TEST_F(HistoryTest, UndoingAPlacementGivesItsNameToTheNextOne)
{
    ownMap();
    place(TypeKey::Zitadelle, 10, 10);
    place(TypeKey::Huette, 100, 100);
    place(TypeKey::Huette, 200, 100);
    // Undoing the second hut's placement lowers the hut counter back to 1. So the next hut takes
    // the name Hütte 2 and index 3 again.
    ASSERT_TRUE(document->undo().ok());
    EXPECT_EQ(document->state().count(), 2);
    EXPECT_EQ(document->state().counter(TypeKey::Huette), 1);
    place(TypeKey::Huette, 300, 100);
    EXPECT_EQ(document->objects()[3].name, "Hütte 2");
    EXPECT_EQ(document->objects()[3].x, 300);
    EXPECT_FALSE(document->canRedo()) << "a new step drops what could be done again";
}

TEST_F(HistoryTest, UndoingAConfirmationTakesBackEveryEntryAndCarriedValue)
{
    for (const bool own : {false, true}) {
        if (own)
            ownMap();
        // The store holds c1 for Hütte 1 before each map begins. Only the map that reads the store
        // sees that entry again after the undo.
        ASSERT_TRUE(store->write("Hütte 1", "c1", "Dorfzentrum 9").ok()); // an earlier map's entry
        place(TypeKey::Zitadelle, 10, 10);
        place(TypeKey::Huette, 100, 100);
        StoreBatch batch("Hütte 1");
        batch.set("homezeile", "CREATE_ABODE(0)");
        // The key is set as C1 and read below as c1, the same entry.
        batch.set("C1", "Dorfzentrum 1");
        ASSERT_TRUE(document->confirm("Hütte 1", batch, {{"town.tribeCode", "NORSE"}}).ok());
        EXPECT_EQ(document->entries().read(u"Hütte 1", u"c1"), "Dorfzentrum 1");

        ASSERT_TRUE(document->undo().ok());
        EXPECT_EQ(document->entries().read(u"Hütte 1", u"homezeile"), QString());
        // A store-reading map keeps the undone entry as an empty text, so find still finds it. A
        // map of its own removes the entry.
        EXPECT_EQ(document->entries().find(u"Hütte 1", u"homezeile").has_value(), !own) << own;
        EXPECT_EQ(document->entries().read(u"Hütte 1", u"c1"), own ? QString() : QString("Dorfzentrum 9"));
        EXPECT_FALSE(document->carried().contains("town.tribeCode"));
        ASSERT_TRUE(document->redo().ok());
        EXPECT_EQ(document->entries().read(u"Hütte 1", u"homezeile"), "CREATE_ABODE(0)");
        EXPECT_EQ(document->carried().value("town.tribeCode"), "NORSE");
    }
}

TEST_F(HistoryTest, AStoreThatRefusesKeepsTheMapAndTheHistory)
{
    // There is no ownMap call here, so the document reads the store, and undoing the confirmation
    // must update the store, which the trigger refuses.
    place(TypeKey::Zitadelle, 10, 10);
    place(TypeKey::Lager, 100, 100);
    StoreBatch batch("Lager 1");
    batch.set("Zeile", "CREATE_ABODE(0)");
    ASSERT_TRUE(document->confirm("Lager 1", batch, {}).ok());
    const Snapshot confirmed = snapshot();

    refuseStoreWrites(true);
    const WriteResult undo = document->undo();
    EXPECT_FALSE(undo.ok());
    EXPECT_TRUE(undo.error.contains("disk is full")) << undo.error.toStdString();
    EXPECT_TRUE(undo.error.contains("nichts gespeichert")) << undo.error.toStdString();
    EXPECT_EQ(snapshot(), confirmed);
    EXPECT_EQ(document->undoText(), "Eigenschaften von Lager 1");
    // Three steps remain, two placements and the confirmation, and the failed undo dropped none of
    // them.
    EXPECT_EQ(document->historySize(), 3);

    refuseStoreWrites(false);
    ASSERT_TRUE(document->undo().ok());
    EXPECT_EQ(document->entries().read(u"Lager 1", u"Zeile"), QString());
    EXPECT_EQ(store->read(u"Lager 1", u"Zeile"), QString()) << "the store follows the undo";
}

TEST_F(HistoryTest, UnsavedChangesFollowTheHistory)
{
    ownMap();
    EXPECT_FALSE(document->isModified());
    place(TypeKey::Zitadelle, 10, 10);
    EXPECT_TRUE(document->isModified());
    ASSERT_TRUE(document->undo().ok());
    EXPECT_FALSE(document->isModified()) << "back where the map began";
    ASSERT_TRUE(document->redo().ok());
    // Saving moves the unmodified point to the current step, so undoing past it counts as modified
    // again.
    document->markSaved(dir.file("Karte.tolmarix"));
    EXPECT_FALSE(document->isModified());
    document->moveObject(1, 5, 5);
    EXPECT_TRUE(document->isModified());
    ASSERT_TRUE(document->undo().ok());
    EXPECT_FALSE(document->isModified()) << "back at the saved map";
    ASSERT_TRUE(document->undo().ok());
    EXPECT_TRUE(document->isModified()) << "before the saved map";

    MapContent restored = document->content();
    // Replacing with true makes the content a restored map: it counts as modified and has no
    // history to undo.
    document->replace(restored, dir.file("Karte.tolmarix"), true);
    EXPECT_TRUE(document->isModified()) << "a restored map was never saved as it is";
    EXPECT_FALSE(document->canUndo());
}

// The invariant over many seeds: N undos bring back the map as it was before N random
// steps, N redos the map after them, in a map that reads the store and in one of its own.
TEST_F(HistoryTest, UndoingEveryStepBringsBackTheMapAndRedoingBringsBackTheEnd)
{
    // Each seed gets a fresh document, and even seeds get a map of their own. The step count runs
    // from 10 to 40: seed 3 gives 10 + 3 * 5 = 25.
    for (unsigned seed = 1; seed <= 40 && !HasFailure(); ++seed) {
        document = std::make_unique<MapDocument>(*store);
        if (seed % 2 == 0)
            ownMap();
        checkUndoAndRedo(seed, 10 + int(seed % 7) * 5);
    }
}

// Saving in the middle keeps the history; a map opened from the file is the saved map,
// and its own history goes back to exactly that.
TEST_F(HistoryTest, SavingAndOpeningInTheMiddleOfTheSteps)
{
    for (unsigned seed = 100; seed < 110 && !HasFailure(); ++seed) {
        document = std::make_unique<MapDocument>(*store);
        if (seed % 2 == 0)
            ownMap();
        std::mt19937 random(seed);
        for (int done = 0; done < 20;)
            done += randomStep(random) ? 1 : 0;
        const QString path = dir.file(QString("Karte%1.tolmarix").arg(seed));
        ASSERT_TRUE(MapFile::save(path, document->content()).ok());
        document->markSaved(path);
        // Taken with empty entries as absent, so it can match the reopened map whether or not that
        // map reads the store.
        const Snapshot saved = snapshot(true);
        checkUndoAndRedo(seed, 15);
        // After the checked steps are redone, the document stands past its saved step.
        EXPECT_TRUE(document->isModified());

        // Over a store that holds another map's objects under the same names.
        for (int i = 1; i <= 30; ++i)
            ASSERT_TRUE(store->write(QString("Hütte %1").arg(i), "homezeile", "ANOTHER MAP").ok());
        // The store now holds another map's homezeile for Hütte 1 to 30. The reopened map must
        // still equal the saved snapshot, so what it shows comes from the file.
        document = std::make_unique<MapDocument>(*store);
        const MapFile::Read read = MapFile::load(path);
        ASSERT_TRUE(read.content) << read.error.toStdString();
        document->replace(*read.content, path, false);
        ASSERT_EQ(snapshot(true), saved) << "seed " << seed << ": opened";
        // The reopened map's own history starts at the opened content and is checked with another
        // seed.
        checkUndoAndRedo(seed + 1000, 15);
    }
}

} // namespace
