// Maps made by random confirmations of every editor, with the odd texts users type among
// the choices, objects moved, deleted and confirmed again, and objects never confirmed:
// importing the script of each gives a map that writes that script again.
#include "document/MapDocument.h"
#include "document/MapEntries.h"
#include "export/ScriptWriter.h"
#include "import/ScriptImport.h"
#include "model/NameTable.h"
#include "model/ObjectKinds.h"
#include "model/SharedState.h"
#include "model/SpellTable.h"
#include "model/TribeTable.h"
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
#include "support/QtPrinting.h"
#include "support/ScriptRoundTrip.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// What users type besides the entries of the lists.
const QStringList kOddTexts = {"", " ", "x", "Übung", "1,5", "\"", "a)b", " 7 ", "-0", "0,5", "€", "1e5",
                               "99999999999999999999", "-5", ".5"};

// The editors' confirmations, as the windows call them, on entries held in memory; the
// objects are placed, moved and deleted by a map document's steps.
class RandomMap {
public:
    // rng_ is seeded, so each seed builds the same map again. state_ is declared after document_
    // and binds to the state of a document that is already built.
    RandomMap(SettingsStore& store, unsigned seed) : document_(store), entries_(store, {}), rng_(seed) {}

    void build(int steps)
    {
        for (int step = 0; step < steps; ++step) {
            // Out of 20 choices, 7 place, 9 confirm, and one each moves, deletes, scrolls or sets
            // map options. When no objects exist every choice places, and object indices run from
            // 1 to count.
            const int choice = below(20);
            if (choice < 7 || state_.count() == 0)
                place();
            else if (choice < 16)
                confirm(1 + below(state_.count()));
            else if (choice == 16)
                move(1 + below(state_.count()));
            else if (choice == 17)
                remove(1 + below(state_.count()));
            else if (choice == 18)
                document_.scrollHorizontally(qint16(below(1000))), document_.scrollVertically(qint16(below(1000)));
            else
                mapOptions();
        }
    }

    ComposedScript script() const { return composeScript(entries_, state_); }
    const MapEntries& entries() const { return entries_; }
    const SharedState& state() const { return state_; }

private:
    // The result lies in 0..n-1, so n must be at least 1; text checks for an empty list before
    // calling below with its size.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    // An entry of the list, mostly, or an odd text.
    QString text(const QStringList& list)
    {
        // About one pick in five is an odd text, and an empty list always gives one.
        return below(5) == 0 || list.isEmpty() ? kOddTexts[below(int(kOddTexts.size()))]
                                               : list[below(int(list.size()))];
    }

    void place()
    {
        // A full map takes nothing more, and the step is spent without a change.
        if (state_.objects().isFull())
            return;
        const TypeKey type = allTypeKeys()[std::size_t(below(kTypeKeyCount))];
        // The new object goes where the mouse is, at 0..699 by 0..599.
        document_.state().mouseX = qint16(below(700));
        document_.state().mouseY = qint16(below(600));
        document_.place(type);
    }

    void move(int index)
    {
        // The target is 0..1675 by 0..1520.
        document_.moveObject(index, qint16(below(1676)), qint16(below(1521)));
    }

    void remove(int index)
    {
        document_.deleteObject(index);
    }

    void mapOptions()
    {
        // Quotes, commas, a slash and non-Latin-1 characters among the choices try what a script
        // can hold; seeds whose script reports a problem are skipped by the test.
        StoreBatch batch(QStringLiteral("mapoption"));
        batch.set(QStringLiteral("scape"), text({"FourGods", "ThreeGods", "TwoGods", "fourgods", "Vier Götter"}));
        batch.set(QStringLiteral("name"), text({"Karte", "Vier \"Inseln\"", "Übung, 3)", "Ordner/Karte"}));
        batch.set(QStringLiteral("message"), text({"Los!", "Möge der Stärkere gewinnen!", "\"", "a\", 3)"}));
        store(batch, {});
    }

    // Each batch entry becomes one change applied to the entries in memory. insert replaces an
    // existing key, so carried_ holds the newest value each key was given.
    void store(const StoreBatch& batch, const CarriedValues& values)
    {
        EntryChanges changes;
        for (const StoreBatch::Entry& entry : batch.entries())
            changes.push_back({entry.section, entry.key, entry.value});
        entries_.apply(changes);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            carried_.insert(it.key(), it.value());
    }

    QStringList centres(CentreEntryStyle style) const
    {
        // The list names centres up to one beyond the current counter, plus two near-miss names,
        // so confirmations may refer to a centre that does not exist or is misspelled.
        return centreEntries(state_.counter(TypeKey::DorfZ) + 1, style)
            << QStringLiteral("Dorfzentrum 1.5") << QStringLiteral("DorfzentruX 1");
    }

    // The object's name must name a type, since typeOfName's result is dereferenced. The editor
    // variant of that type picks the branch, each branch fills that window's boxes, and a
    // confirmation that is refused stores nothing.
    void confirm(int index)
    {
        const QString name = state_.objects()[index].name;
        const float x = state_.gameX(index);
        const float z = state_.gameZ(index);
        const TypeKey type = *typeOfName(name);
        std::visit(
            Overloaded{
                [](NoEditor) {},
                [&](CitadelWindow) {
                    if (name == u"Zitadelle 1")
                        return; // the first citadel has no editor
                    const CitadelConfirmation done =
                        confirmCitadel(name, text(creatureList()), x, z, citadelMemory(carried_));
                    store(done.batch, carried(done.memory));
                },
                [&](VillageCentreWindow) {
                    // Spells and beliefs are filled in after construction, one box at a time.
                    TownTexts texts{text(ownerNames()), text(tribeNames()), {}, {}};
                    for (QString& spell : texts.spells)
                        spell = text(spellList());
                    for (QString& belief : texts.beliefs)
                        belief = text({"0", "100", "20"});
                    const TownConfirmation done = confirmTown(texts, townMemory(carried_), name, x, z);
                    store(done.batch, carried(done.memory));
                },
                [&](StockKind kind) {
                    const QStringList amounts = {"0", "500", "250", "1000"};
                    const Confirmation done =
                        confirmStock(kind, name, {text(centres(CentreEntryStyle::TwoBlanks)), text(amounts),
                                                  text(amounts)},
                                     x, z, entries_);
                    // Both arms are void, so a refused confirmation returns without storing.
                    return done.refused() ? void() : store(done.batch, {});
                },
                [&](VillagerWindow) {
                    const VillagerChoice choice{text(centres(CentreEntryStyle::TwoBlanks)),
                                                text(hutEntries(state_.counter(TypeKey::Huette))), text(tribeNames()),
                                                text(professionNames()), below(101)};
                    const VillagerConfirmation done =
                        confirmVillager(index, choice, state_, villagerMemory(carried_));
                    CarriedValues values = carried(done.memory);
                    // The age the villager window was given, 0..100, is carried with the rest of
                    // its memory.
                    values.insert(carriedText::kVillagerAge, QString::number(choice.age));
                    return done.refused() ? void() : store(done.batch, values);
                },
                [&](WonderDispenserWindow) {
                    const DispenserTexts texts{text(spellList()), text(centres(CentreEntryStyle::OneBlank)),
                                               text({"600"})};
                    const DispenserConfirmation done = confirmDispenser(texts, dispenserMemory(carried_), name, x,
                                                                        z, state_.objects(), entries_);
                    return done.refused() ? void() : store(done.batch, carried(done.memory));
                },
                [&](SceneryKind kind) {
                    // Sizes with decimal commas and rotations beyond 0..359 such as -90 and 720
                    // are offered beside the kind's own names.
                    const SceneryBoxes boxes{text(sceneryTraits(kind).kinds().names()),
                                             text({"100", "10", "500", "33,3", "600", "12,34"}),
                                             text({"0", "359", "-90", "90,5", "720", "0,001", "123,4567"})};
                    const Confirmation done = confirmScenery(kind, name, boxes, x, z);
                    return done.refused() ? void() : store(done.batch, {});
                },
                [&](AbodeKind kind) {
                    const Confirmation done = confirmAbode(kind, name, text(centres(CentreEntryStyle::OneBlank)),
                                                           x, z, state_.objects(), entries_);
                    return done.refused() ? void() : store(done.batch, {});
                },
            },
            objectKind(type).editor);
    }

    MapDocument document_;
    const SharedState& state_ = document_.state();
    MapEntries entries_;
    CarriedValues carried_;
    std::mt19937 rng_;
};

// How many objects of each type have a statement in the script.
std::array<int, kTypeKeyCount> writtenObjects(const std::vector<PlacedObject>& objects, const MapEntries& entries)
{
    // An object counts when its type has statements and its section holds a non-empty value under
    // the first statement's key; types without statements are never counted.
    std::array<int, kTypeKeyCount> counts{};
    for (const PlacedObject& object : objects) {
        const TypeKey type = *typeOfName(object.name);
        const auto statements = objectKind(type).statements;
        if (!statements.empty() && !entries.read(object.name, statements.front().key).isEmpty())
            ++counts[std::size_t(type)];
    }
    return counts;
}

class RandomMapTest : public ::testing::Test {
protected:
    TempDir dir;
    // Each test opens a fresh store in its own temporary folder.
    std::unique_ptr<SettingsStore> store = SettingsStore::open(dir.file("kavrel.sqlite3")).store;
};

TEST_F(RandomMapTest, EveryScriptOfTheProgramIsWrittenAgainAfterItsImport)
{
    int checked = 0;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        RandomMap map(*store, seed);
        // Between 100 and 460 steps, rising with seed % 7: seed 1 takes 160, seed 7 takes 100.
        map.build(100 + int(seed % 7) * 60);
        const ComposedScript script = map.script();
        if (!script.problem.isEmpty())
            continue; // a text the script cannot hold: "Erstellen" writes nothing
        ++checked;
        // The program's own script must import with no kept lines and no Error note; warnings and
        // information are allowed.
        const ImportedScript imported = importScript(script.bytes);
        ASSERT_TRUE(imported.content) << "seed " << seed << ": " << imported.error.toStdString();
        EXPECT_EQ(imported.content->keptLines, QStringList()) << "seed " << seed;
        for (const MapProblem& note : imported.notes)
            EXPECT_NE(note.severity, MapProblem::Severity::Error) << "seed " << seed << ": " << note.text.toStdString();

        // scriptOfImport imports and writes again; roundTripDifference is empty only when both
        // byte strings match.
        const QByteArray again = scriptOfImport(script.bytes, *store);
        EXPECT_EQ(roundTripDifference(script.bytes, again), "") << "seed " << seed;
        // Read again, the script written from the import is the map's exactly.
        EXPECT_EQ(scriptOfImport(again, *store), again) << "seed " << seed;

        // Each statement in the script made one object, except the dispensers', which the
        // script leaves out, as it leaves out deleted objects.
        std::vector<PlacedObject> original;
        // Only names matter to writtenObjects, so the position and the two flags are zero.
        for (const ObjectRecord& record : map.state().objects()) {
            if (!record.deleted)
                original.push_back({record.name, 0, 0, false, false});
        }
        std::array<int, kTypeKeyCount> expected = writtenObjects(original, map.entries());
        // The imported sections are read through the same store as the map's entries.
        const MapEntries importedEntries(*store, imported.content->sections);
        EXPECT_EQ(writtenObjects(imported.content->objects, importedEntries), expected) << "seed " << seed;
    }
    // More than 200 of the 300 seeds must give a script, so skipped seeds cannot empty the test.
    EXPECT_GT(checked, 200);
}

} // namespace
