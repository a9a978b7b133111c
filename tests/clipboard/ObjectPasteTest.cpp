/*
 * Tests copying and pasting objects on a MapDocument backed by a SettingsStore in a temporary
 * directory. Each paste goes the full way: copyObjects turns the chosen objects into clipboard
 * bytes, and readCopiedObjects parses them back. pastedObjects shifts them, and MapDocument::paste
 * adds them as one undoable step at the end of the table. The tests check that references to
 * centres and huts follow the copies when those were copied too, and stay as they were otherwise.
 * They also cover how copies are named and held on the landscape, which clipboard bytes are
 * refused with which message, and, over random maps, that undo and redo restore the snapshots
 * exactly.
 */
#include "clipboard/ObjectClipboard.h"
#include "clipboard/ObjectPaste.h"
#include "document/MapDocument.h"
#include "model/Coordinates.h"
#include "model/NameIndex.h"
#include "model/NameTable.h"
#include "model/NumberText.h"
#include "model/ObjectKinds.h"
#include "model/SpellTable.h"
#include "model/TribeTable.h"
#include "script/ScriptStatement.h"
#include "statements/AbodeStatement.h"
#include "statements/CentreChoice.h"
#include "statements/CitadelStatements.h"
#include "statements/DispenserStatement.h"
#include "statements/EditorMemory.h"
#include "statements/Owners.h"
#include "statements/ProfessionTable.h"
#include "statements/SceneryKinds.h"
#include "statements/SceneryStatement.h"
#include "statements/StockStatement.h"
#include "statements/TownStatements.h"
#include "statements/VillagerStatement.h"
#include "store/SettingsStore.h"
#include "support/MapSnapshot.h"
#include "support/QtPrinting.h"
#include "support/TempDir.h"

#include <QHash>
#include <QStringList>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace {

class ObjectPasteTest : public ::testing::Test {
protected:
    TempDir dir;
    std::unique_ptr<SettingsStore> store = SettingsStore::open(dir.file("kavrel.sqlite3")).store;
    std::unique_ptr<MapDocument> document = std::make_unique<MapDocument>(*store);

    // Replacing the content with a map section that names a landscape gives the document a map of
    // its own. The store-reading maps of the random test leave this out and only make a fresh
    // MapDocument.
    void SetUp() override
    {
        MapContent content;
        putEntry(content.sections, kMapSection, kLandscapeKey, "FourGods");
        document->replace(content, {}, false);
    }

    SharedState& state() { return document->state(); }

    // A map that reads the store keeps an entry that went away as the empty text.
    MapSnapshot snapshot() const { return snapshotOf(*document); }

    // Takes a picture position and turns it into the view's mouse position by taking off the
    // scroll, since placing reads the mouse. With scrollX 100, x = 340 becomes mouseX 240. Returns
    // the new object's index.
    int place(TypeKey type, int x, int y)
    {
        state().mouseX = qint16(x - state().scrollX());
        state().mouseY = qint16(y - state().scrollY());
        return document->place(type);
    }

    float gameX(int index) { return state().gameX(index); }
    float gameZ(int index) { return state().gameZ(index); }
    QString nameOf(int index) { return document->objects()[index].name; }

    // A refused confirmation writes nothing, as when its window refuses. A failing write fails the
    // test, and the ASSERT returns only from this helper.
    void keep(const QString& name, const Confirmation& confirmation, const CarriedValues& carried = {})
    {
        if (!confirmation.refused())
            ASSERT_TRUE(document->confirm(name, confirmation.batch, carried).ok());
    }

    // Confirms the object at `index` as its window does, with texts chosen by `pick`.
    void confirm(int index, const std::function<int(int)>& pick)
    {
        const QString name = nameOf(index);
        const CarriedValues& carried = document->carried();
        // With no centre placed, the choice still names centre 1, because pick gets at least 1 and
        // so centre is 1 + 0. With three centres it is 1, 2 or 3.
        const int centres = state().counter(TypeKey::DorfZ);
        const double centre = double(1 + pick(std::max(centres, 1)));
        const float x = gameX(index);
        const float z = gameZ(index);
        // Fills the window of the object's editor kind with randomly picked texts and keeps what
        // that window's confirm function returns. For the windows that return memory, the carried
        // values from earlier confirmations go in and the new memory is carried on.
        std::visit(
            Overloaded{
                [&](CitadelWindow) {
                    const CitadelConfirmation c =
                        confirmCitadel(name, creatureList()[pick(17)], x, z, citadelMemory(carried));
                    keep(name, c, ::carried(c.memory));
                },
                [&](VillageCentreWindow) {
                    TownTexts texts{ownerNames()[pick(5)], tribeNames()[pick(8)], {}, {}};
                    for (QString& spell : texts.spells)
                        spell = spellList()[pick(int(spellList().size()))];
                    for (QString& belief : texts.beliefs)
                        belief = QString::number(pick(100));
                    const TownConfirmation c = confirmTown(texts, townMemory(carried), name, x, z);
                    keep(name, {c.batch, {}}, ::carried(c.memory));
                },
                [&](StockKind kind) {
                    keep(name, confirmStock(kind, name, {centreEntry(centre, CentreEntryStyle::TwoBlanks),
                                                          QString::number(pick(500)), QString::number(pick(500))},
                                             x, z, document->entries()));
                },
                [&](WonderDispenserWindow) {
                    const DispenserConfirmation c =
                        confirmDispenser({dispenserSpellText(carried), centreEntry(centre, CentreEntryStyle::OneBlank),
                                          dispenserRechargeTime(carried)},
                                         dispenserMemory(carried), name, x, z, state().objects(), document->entries());
                    keep(name, c, ::carried(c.memory));
                },
                [&](VillagerWindow) {
                    const int huts = state().counter(TypeKey::Huette);
                    // With no huts placed, the random test's pick turns pick(0) into 0, so the
                    // villager names hut 1. The last value is a number from 0 to 100.
                    const VillagerChoice choice{centreEntry(centre, CentreEntryStyle::TwoBlanks),
                                                hutEntry(1 + pick(huts)), tribeNames()[pick(8)],
                                                professionNames()[pick(7)], pick(101)};
                    const VillagerConfirmation c = confirmVillager(index, choice, state(), villagerMemory(carried));
                    keep(name, c, ::carried(c.memory));
                },
                [&](SceneryKind kind) {
                    const QStringList& kinds = sceneryTraits(kind).kinds().names();
                    keep(name, confirmScenery(kind, name,
                                              {kinds[pick(int(kinds.size()))], QString::number(10 + pick(490)),
                                               QString::number(pick(360))},
                                              x, z));
                },
                [](NoEditor) {},
                [&](AbodeKind kind) {
                    keep(name, confirmAbode(kind, name, centreEntry(centre, CentreEntryStyle::OneBlank), x, z,
                                             state().objects(), document->entries()));
                },
            },
            objectKind(*typeOfName(name)).editor);
    }

    // Copies through the clipboard's bytes and pastes `shift` away; the pasted indices.
    std::vector<int> copyAndPaste(const std::vector<int>& indices, QPoint shift)
    {
        const QByteArray bytes = copiedObjectsData(copyObjects(*document, indices));
        const CopiedRead read = readCopiedObjects(bytes);
        EXPECT_TRUE(read.objects) << read.error.toStdString();
        if (!read.objects)
            return {};
        // Writing the read objects again must give the same bytes, so the format loses nothing
        // that the paste uses.
        EXPECT_EQ(copiedObjectsData(*read.objects), bytes) << "read back as written";
        const std::optional<PastedObjects> pasted = pastedObjects(*document, *read.objects, shift);
        EXPECT_TRUE(pasted);
        // Pasted objects are added after the last one, so the new indices run from the old count +
        // 1 to the new count. Pasting two objects into a table of 35 gives 36 and 37.
        const int first = state().count() + 1;
        EXPECT_TRUE(document->paste(*pasted, StepKind::Paste).ok());
        std::vector<int> made;
        for (int index = first; index <= state().count(); ++index)
            made.push_back(index);
        return made;
    }

    QString entry(int index, const char* key) { return document->entries().read(nameOf(index), QString(key)); }
};

// The statement with argument `argument` made `token`.
QString withArgument(QString statement, std::size_t argument, const QString& token)
{
    // Replaces only the text span of the chosen argument with token and keeps the rest of the
    // statement, so in a comparison only that argument can differ.
    const StatementParse parse = parseStatement(statement);
    const StatementArgument& found = parse.statement->arguments.at(argument);
    return statement.replace(found.start, found.length, token);
}

TEST_F(ObjectPasteTest, ReferencesFollowTheCopiesAndStayOutsideThem)
{
    place(TypeKey::Zitadelle, 40, 40);
    const int centre = place(TypeKey::DorfZ, 300, 300);
    const int hut = place(TypeKey::Huette, 340, 300);
    const int villager = place(TypeKey::DorfB, 360, 320);
    const int pit = place(TypeKey::Lager, 300, 340);
    TownTexts texts{"Player1", "Wikinger", {"keiner", "keiner", "keiner", "keiner", "keiner", "keiner"}, {"1", "2", "3", "4"}};
    keep(nameOf(centre), {confirmTown(texts, {}, nameOf(centre), gameX(centre), gameZ(centre)).batch, {}});
    keep(nameOf(hut), confirmAbode(AbodeKind::Hut, nameOf(hut), "Dorfzentrum 1", gameX(hut), gameZ(hut),
                                    state().objects(), document->entries()));
    keep(nameOf(pit), confirmStock(StockKind::StoragePit, nameOf(pit), {"Dorfzentrum  1", "10", "20"}, gameX(pit),
                                    gameZ(pit), document->entries()));
    keep(nameOf(villager), confirmVillager(villager, {"Dorfzentrum  1", "Hütte  1", "Wikinger", "Bauer", 30}, state(),
                                            {}));
    // The hut's position before any paste, which a villager copied without its hut keeps in its
    // statement.
    const QString oldHut = positionArgument(gameX(hut), gameZ(hut));
    // Where the copy of the object at `index` stands, 100 pixels to the right.
    const auto shifted = [&](int index) {
        return positionArgument(worldx(state().objects()[index].x + 100, state().scrollX()),
                                worldy(state().objects()[index].y, state().scrollY()));
    };

    // What each copy's references name after the paste, 100 pixels to the right.
    const struct {
        // The first argument of CREATE_ABODE follows the centre: the hut of centre 1 writes 0, and
        // its copy made with the centre, whose copy is centre 2, writes 1. Copied alone, the hut
        // keeps 0. Blanks in a reference stay as written, so Dorfzentrum 1 becomes Dorfzentrum 2
        // and Dorfzentrum  1 becomes Dorfzentrum  2.
        std::vector<int> copied;
        const char* copy;
        const char* key;
        QString value;
    } cases[] = {
        {{centre, hut, villager}, "Hütte 2", "c1", "Dorfzentrum 2"},
        {{centre, hut, villager}, "Hütte 2", "homezeile",
         "CREATE_ABODE(1, " + shifted(hut) + ", \"NORSE_ABODE_A\", 0, 1000, 0, 0)"},
        {{centre, hut, villager}, "DorfB 2", "c2", "Hütte  2"},
        {{centre, hut, villager}, "DorfB 2", "c1", "Dorfzentrum  2"},
        {{centre, hut, villager}, "DorfB 2", "menschzeile",
         "CREATE_VILLAGER_POS(" + shifted(hut) + ", "
             + shifted(villager) + ", \"NORSE_FARMER\",30)"},
        {{centre, hut, villager}, "DorfZ 2", "Centercode",
         "CREATE_TOWN( 1, " + shifted(centre) + ", \"PLAYER_ONE\", 7, \"NORSE\")"},
        {{centre, pit}, "Lager 2", "c1", "Dorfzentrum  2"},
        {{centre, pit}, "Lager 2", "Zeile",
         "CREATE_ABODE(1, " + shifted(pit)
             + ", \"CELTIC_ABODE_STORAGE_PIT\", 0, 1000, 10, 20)"},
        {{hut}, "Hütte 2", "c1", "Dorfzentrum 1"},
        {{hut}, "Hütte 2", "homezeile",
         "CREATE_ABODE(0, " + shifted(hut) + ", \"NORSE_ABODE_A\", 0, 1000, 0, 0)"},
        {{villager}, "DorfB 2", "c2", "Hütte  1"},
        {{villager}, "DorfB 2", "menschzeile",
         "CREATE_VILLAGER_POS(" + oldHut + ", " + shifted(villager)
             + ", \"NORSE_FARMER\",30)"},
        {{centre, villager}, "DorfB 2", "c2", "Hütte  1"},
        {{centre, villager}, "DorfB 2", "c1", "Dorfzentrum  2"},
    };
    // Each case is undone and must give back the snapshot from before it. So every case pastes
    // into the same map, and its copies get the same names: Hütte 2, DorfB 2, DorfZ 2 and Lager 2.
    for (const auto& c : cases) {
        const MapSnapshot before = snapshot();
        copyAndPaste(c.copied, QPoint(100, 0));
        EXPECT_EQ(document->entries().read(QString(c.copy), QString(c.key)), c.value) << c.copy << " " << c.key;
        ASSERT_TRUE(document->undo().ok());
        ASSERT_EQ(snapshot(), before);
    }
}

TEST_F(ObjectPasteTest, ACopyWhoseWindowWouldRefuseKeepsItsStatementAndCountsAsMoved)
{
    place(TypeKey::Zitadelle, 40, 40);
    const int hut = place(TypeKey::Huette, 340, 300);
    const int villager = place(TypeKey::DorfB, 360, 320);
    // The villager is first confirmed with an empty centre entry and hut 1.
    keep(nameOf(villager), confirmVillager(villager, {"", "Hütte  1", "Wikinger", "Bauer", 30}, state(), {}));
    // The villager's hut names another hut now: none of that name is placed.
    StoreBatch batch(nameOf(villager));
    batch.set("c2", "Hütte  7");
    ASSERT_TRUE(document->confirm(nameOf(villager), batch, {}).ok());
    const QString statement = entry(villager, "menschzeile");
    const std::vector<int> made = copyAndPaste({villager}, QPoint(50, 0));
    ASSERT_EQ(made.size(), 1u);
    // No object named Hütte  7 is placed, so the copy's statement is not rebuilt from a hut and
    // stays as the original wrote it. The moved flag marks such a copy, unlike the copies checked
    // in the random test.
    EXPECT_EQ(entry(made[0], "menschzeile"), statement);
    EXPECT_TRUE(document->objects()[made[0]].moved);
    (void)hut;
}

TEST_F(ObjectPasteTest, CopiesGetTheNextFreeNamesAndStayOnTheLandscape)
{
    place(TypeKey::Zitadelle, 40, 40);
    const int first = place(TypeKey::Baum, 1600, 1400);
    const int second = place(TypeKey::Baum, 1640, 1450);
    place(TypeKey::Stein, 100, 100);
    // Shifted by (100, 100), the second tree would stand at (1740, 1550). The expectations show it
    // held at kPictureWidth - 15 and kPictureHeight - 15, with the first tree moved along so they
    // stay 40 and 50 pixels apart.
    const std::vector<int> made = copyAndPaste({first, second}, QPoint(100, 100));
    ASSERT_EQ(made.size(), 2u);
    // Baum 1 and Baum 2 are taken, so the copies are numbered 3 and 4 in copy order.
    EXPECT_EQ(nameOf(made[0]), "Baum 3");
    EXPECT_EQ(nameOf(made[1]), "Baum 4");
    // Cut down to the picture's far corner, the group's layout kept.
    EXPECT_EQ(state().pictureX(made[1]), float(kPictureWidth - 15));
    EXPECT_EQ(state().pictureY(made[1]), float(kPictureHeight - 15));
    EXPECT_EQ(state().pictureX(made[1]) - state().pictureX(made[0]), 40);
    EXPECT_EQ(state().pictureY(made[1]) - state().pictureY(made[0]), 50);
    // Both copies form one history step, named by their count.
    EXPECT_EQ(document->undoText(), "2 Objekte einfügen");
}

TEST_F(ObjectPasteTest, ClipboardDataThatIsNoObjectsIsRefused)
{
    place(TypeKey::Zitadelle, 40, 40);
    const QByteArray good = copiedObjectsData(copyObjects(*document, {1}));
    const QString notObjects = "Die Zwischenablage enthält keine Tolmarix-Objekte; es wurde nichts eingefügt.";
    const QString damaged = "Die Objekte in der Zwischenablage sind beschädigt; es wurde nichts eingefügt.";
    // Each variant changes one thing in good, and good itself is read at the end, so every refusal
    // comes from that change.
    QByteArray wrongFormat = good;
    wrongFormat.replace("tolmarix-objects", "tolmarix-map");
    QByteArray wrongName = good;
    wrongName.replace("Zitadelle 1", "Zitadelle 0");
    QByteArray unknownType = good;
    unknownType.replace("Zitadelle 1", "Burg 1");
    QByteArray newer = good;
    newer.replace("\"version\": 1", "\"version\": 2");
    // Bytes not recognised as copied objects at all give the first message: empty data, a script
    // line, another format tag or data cut short. Recognised objects with a text for x, serial 0,
    // an unknown type, a newer version or a deleted flag give the second.
    const std::pair<QByteArray, QString> cases[] = {
        {{}, notObjects},
        {"CREATE_TOWN(0, \"1,2\")", notObjects},
        {wrongFormat, notObjects},
        {good.left(good.size() - 20), notObjects},
        {QByteArray(good).replace("\"x\": ", "\"x\": \"a\""), damaged},
        {wrongName, damaged},
        {unknownType, damaged},
        {newer, damaged},
        {QByteArray(good).replace("\"name\"", "\"deleted\": true,\n            \"name\""), damaged},
    };
    for (const auto& [bytes, error] : cases) {
        const CopiedRead read = readCopiedObjects(bytes);
        EXPECT_FALSE(read.objects) << bytes.toStdString();
        EXPECT_EQ(read.error, error) << bytes.toStdString();
    }
    EXPECT_TRUE(readCopiedObjects(good).objects);
}

// Over many random maps: a paste, undone, gives back exactly the table, the entries and
// the script; every pasted statement is its original's with the copy's place and the
// followed references put in. Every fourth map reads the store, which holds what the
// maps before left under the same names: only undoing is checked there.
TEST_F(ObjectPasteTest, PastingAndUndoingOverRandomMaps)
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        // A store-reading map starts from a fresh MapDocument. The others call SetUp again on the
        // same document, which replaces its content with an empty map of its own.
        const bool readsStore = seed % 4 == 0;
        if (readsStore)
            document = std::make_unique<MapDocument>(*store);
        else
            SetUp();
        std::mt19937 random(seed);
        // Draws uniformly from 0 to n - 1 and treats n below 1 as 1, so an empty count still gives
        // 0.
        const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, std::max(n, 1) - 1)(random); };
        // Three centres and three huts in the inner area give villagers and buildings something to
        // name. Then 30 objects of random types go anywhere from 0 to 1659 by 0 to 1499.
        place(TypeKey::Zitadelle, 40, 40);
        for (int i = 0; i < 3; ++i) {
            place(TypeKey::DorfZ, 100 + pick(1400), 100 + pick(1300));
            place(TypeKey::Huette, 100 + pick(1400), 100 + pick(1300));
        }
        for (int i = 0; i < 30; ++i)
            place(allTypeKeys()[std::size_t(pick(kTypeKeyCount))], pick(1660), pick(1500));
        // Centres first: the buildings take their tribes.
        for (const bool centres : {true, false}) {
            for (int index = 1; index <= state().count(); ++index) {
                if (nameOf(index).startsWith("DorfZ") == centres && pick(5) != 0)
                    confirm(index, pick);
            }
        }
        // Five moves, and in half the maps a horizontal scroll of up to 899, change the map before
        // copying. So copies come from moved objects in a view that may be scrolled.
        for (int i = 0; i < 5; ++i)
            document->moveObjects({1 + pick(state().count())}, qint16(pick(40)), qint16(pick(40)));
        if (pick(2) == 0)
            document->scrollHorizontally(qint16(pick(900)));

        std::vector<int> copied;
        for (int index = 1; index <= state().count(); ++index) {
            if (pick(3) == 0)
                copied.push_back(index);
        }
        // At least one object is copied: index 2, the first centre placed.
        if (copied.empty())
            copied.push_back(2);
        const MapSnapshot before = snapshot();
        const QPoint shift(pick(600) - 300, pick(600) - 300);
        const std::vector<int> made = copyAndPaste(copied, shift);
        ASSERT_EQ(made.size(), copied.size()) << "seed " << seed;
        const MapSnapshot after = snapshot();

        // copyOf maps an original's name to its copy's index. A name that was not copied gives 0,
        // which the checks below read as no copy.
        QHash<QString, int> copyOf;
        for (std::size_t i = 0; i < copied.size(); ++i)
            copyOf.insert(nameOf(copied[i]), made[i]);
        const auto serial = [&](int index) { return nameOf(index).section(' ', -1).toInt(); };
        for (std::size_t i = 0; i < copied.size() && !readsStore; ++i) {
            const int original = copied[i];
            const int copy = made[i];
            // Each copy's x offset from its original must equal the first copy's, so the group
            // keeps its layout even where it is held on the landscape.
            EXPECT_EQ(state().pictureX(copy) - state().pictureX(original),
                      state().pictureX(made[0]) - state().pictureX(copied[0])) << "seed " << seed;
            const TypeKey type = *typeOfName(nameOf(original));
            if (type == TypeKey::Zitadelle) // its serial is its player
                continue;
            // c1 gives the centre's number, or 0 when it has none, and no centre named DorfZ 0 is
            // in copyOf. A centre's own copy counts as its centreCopy.
            const QString centre = QString("DorfZ ") + QString::number(std::lround(
                                       centreNumber(entry(original, "c1")).value_or(0)));
            const int centreCopy = type == TypeKey::DorfZ ? copy : copyOf.value(centre);
            const int hut = copyOf.value(chosenHutName(entry(original, "c2")));
            for (const auto& [key, value] : document->entries().entriesOf(nameOf(original))) {
                QString expected = value;
                const StatementParse parse = parseStatement(value);
                // The kind statement whose key matches case-insensitively tells which arguments
                // hold the object's and the hut's positions. An entry without one gets no position
                // put in.
                const KindStatement* kind = nullptr;
                for (const KindStatement& statement : objectKind(type).statements) {
                    if (statement.key.compare(key, Qt::CaseInsensitive) == 0)
                        kind = &statement;
                }
                if (kind) {
                    if (kind->hutPosition >= 0) {
                        // The hut position is the hut copy's when the hut was copied too.
                        // Otherwise it is that of the last object bearing the chosen hut's name.
                        const int from = hut ? hut : NameIndex(state().objects()).lastNamed(chosenHutName(entry(original, "c2")));
                        expected = withArgument(expected, std::size_t(kind->hutPosition),
                                                positionArgument(gameX(from), gameZ(from)));
                    }
                    expected = withArgument(expected, std::size_t(kind->position),
                                            positionArgument(gameX(copy), gameZ(copy)));
                }
                static const QStringList townFirst = {"CREATE_TOWN",          "CREATE_NEW_TOWN_SPELL",
                                                      "SET_TOWN_BELIEF",      "SET_TOWN_BELIEF_CAP",
                                                      "CREATE_ABODE",         "CREATE_NEW_TOWN_FIELD"};
                // Statements that start with a town number take the copied centre's serial less
                // one: a centre copy DorfZ 5 gives 4.
                if (parse.statement && townFirst.contains(parse.statement->name) && centreCopy)
                    expected = withArgument(expected, 0, QString::number(serial(centreCopy) - 1));
                // "Dorfzentrum " fills the first 12 characters and a 13th blank is kept. So
                // Dorfzentrum  3 becomes Dorfzentrum  7 when the copy of DorfZ 3 is DorfZ 7.
                if (key.compare("c1", Qt::CaseInsensitive) == 0 && copyOf.contains(centre) && value.size() > 12)
                    expected = value.left(12) + (value[12] == ' ' ? " " : "") + QString::number(serial(centreCopy));
                if (key.compare("c2", Qt::CaseInsensitive) == 0 && hut)
                    expected = hutEntry(serial(hut));
                if (type == TypeKey::WSpender && key == "homezeile")
                    continue; // not in the script
                EXPECT_EQ(document->entries().read(nameOf(copy), key), expected)
                    << "seed " << seed << ": " << nameOf(copy).toStdString() << " from " << nameOf(original).toStdString() << " " << key.toStdString();
            }
            // No copy in these maps may carry the moved flag.
            EXPECT_FALSE(document->objects()[copy].moved) << "seed " << seed << " " << nameOf(copy).toStdString();
        }

        // Undo must give back the snapshot from before the paste and redo the one after it,
        // store-reading maps included.
        ASSERT_TRUE(document->undo().ok());
        ASSERT_EQ(snapshot(), before) << "seed " << seed << ": undone";
        ASSERT_TRUE(document->redo().ok());
        ASSERT_EQ(snapshot(), after) << "seed " << seed << ": done again";
    }
}

} // namespace
