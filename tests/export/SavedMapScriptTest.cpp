/*
 * Checks that a map written to its map file and read back, with no help from the settings store,
 * writes the very same script. The test builds a town centre, a wonder and a creche confirmed
 * through their editors, two trees and a rock. It then deletes the wonder and records the script.
 * The document's content goes through MapFile::write and MapFile::read, the old document is
 * dropped, and a new one over a store at another path is filled by replace. Its script must equal
 * the recorded bytes, and the per-type counters must come back too.
 */
#include "ScriptFixture.h"

#include "document/MapFile.h"
#include "export/ScriptWriter.h"
#include "statements/AbodeStatement.h"
#include "statements/SceneryStatement.h"

namespace {

// Adds to the fixture the two steps this test repeats: applying an editor's confirmation and
// writing the script.
class SavedMapScriptTest : public ScriptFixture {
protected:
    // The editor's OK on the object at `index`: one step of the map.
    void confirm(int index, const Confirmation& confirmation)
    {
        // An ASSERT in a helper ends only the helper, but the failure is recorded and the refusal
        // text is printed, so a refused object shows why no statement was written.
        ASSERT_FALSE(confirmation.refused()) << confirmation.refusal.toStdString();
        // The document is told which object by the name found at the given index, not by the index
        // itself.
        const WriteResult result = document->confirm(state().objects()[index].name, confirmation.batch, {});
        ASSERT_TRUE(result.ok()) << result.error.toStdString();
    }
    QByteArray script()
    {
        // The script goes to the fixture's folder under the map name set in the test, so the file
        // read back is "Gerettet.txt". A failed write lets the test go on and prints the error.
        const WriteResult result = writeScript(document->entries(), document->state(), folder);
        EXPECT_TRUE(result.ok()) << result.error.toStdString();
        return fileBytes("Gerettet.txt");
    }
};

TEST_F(SavedMapScriptTest, WondersCrechesTreesAndRocksComeBackFromTheMapFile)
{
    set("mapoption", "scape", "TwoGods");
    set("mapoption", "name", "Gerettet");
    place(TypeKey::Zitadelle);
    const int centre = place(TypeKey::DorfZ);
    set("DorfZ 1", "Centercode", "CREATE_TOWN( 0, \"1234.56,3456.78\", \"PLAYER_ONE\", 7, \"AZTEC\")");
    set("DorfZ 1", "Rasse", "AZTEC");
    // The game coordinates of a placed object, which the confirm functions write into its
    // statement.
    const auto at = [&](int index) { return std::pair(state().gameX(index), state().gameZ(index)); };
    for (const AbodeKind kind : {AbodeKind::Wonder, AbodeKind::Creche}) {
        // The wonder is placed on the first pass, right after the centre, which is why centre + 1
        // names it when it is deleted later.
        const int index = place(kind == AbodeKind::Wonder ? TypeKey::WWunder : TypeKey::KGarten);
        const auto [x, z] = at(index);
        confirm(index, confirmAbode(kind, state().objects()[index].name, "Dorfzentrum 1", x, z, document->objects(),
                                    document->entries()));
    }
    // The boxes are the editor's text fields as a user would fill them, passed on unchanged: one
    // value holds a comma, another is negative.
    const struct {
        TypeKey type;
        SceneryKind kind;
        SceneryBoxes boxes;
    } scenery[] = {
        {TypeKey::Baum, SceneryKind::Tree, {"Palme B", "10", "359"}},
        {TypeKey::Stein, SceneryKind::Rock, {"Langer Fels Kreide", "500", "0"}},
        {TypeKey::Baum, SceneryKind::Tree, {"Hecke A", "75,5", "-45"}},
    };
    for (const auto& s : scenery) {
        const int index = place(s.type);
        const auto [x, z] = at(index);
        confirm(index, confirmScenery(s.kind, state().objects()[index].name, s.boxes, x, z));
    }
    deleteObject(centre + 1); // the wonder: deleted, so no line, but its entries stay
    const QByteArray before = script();
    // A creche line, a tree line and a rock line must be in the script before the round trip, so
    // the comparison afterwards covers all three kinds.
    for (const char* line : {"_ABODE_CRECHE", "CREATE_TREE(", "CREATE_MOBILESTATIC("})
        EXPECT_TRUE(before.contains(line)) << line;
    EXPECT_FALSE(before.contains("_ABODE_WONDER"));

    // The round trip runs in memory: the bytes MapFile::write makes are fed straight to
    // MapFile::read, whose content is empty on failure, with the reason in error.
    const MapFile::Read read = MapFile::read(MapFile::write(document->content()));
    ASSERT_TRUE(read.content) << read.error.toStdString();
    // Opened where the store knows nothing of it: the file holds all the map needs.
    document.reset();
    // A new store file at another path starts with no entries, so whatever the new document writes
    // must come from the map file's content.
    store = SettingsStore::open(dir.file("elsewhere/kavrel.sqlite3")).store;
    document = std::make_unique<MapDocument>(*store);
    document->replace(*read.content, dir.file("Gerettet.tolmarix"), false);
    // Equal bytes mean the deleted wonder still gives no line and every confirmed statement kept
    // its text.
    EXPECT_EQ(script(), before);
    // Two trees and one rock were placed, and the counters read from the file must say the same.
    EXPECT_EQ(state().counter(TypeKey::Baum), 2);
    EXPECT_EQ(state().counter(TypeKey::Stein), 1);
}

} // namespace
