/*
 * Builds the benchmarks' largest map. fillLargestMap places objects in a repeating cycle of
 * fourteen placements until the document's table is full. After three "mapoption" entries, it adds
 * to a StoreBatch, for each placement, the statements that object's editor would store.
 * storeStatements reads the object just placed at index state.count(), so each call must follow
 * its place. largestMapContent runs this on a document over a throwaway store in a temporary
 * folder and copies the batch's entries into the document's content, so the content holds every
 * statement without the store.
 */
#include "LargestMap.h"

#include "script/ScriptStatement.h"
#include "statements/AbodeStatement.h"
#include "statements/CentreChoice.h"
#include "statements/CitadelStatements.h"
#include "statements/SceneryStatement.h"
#include "statements/StockStatement.h"
#include "statements/TownStatements.h"
#include "statements/VillagerStatement.h"
#include "store/SettingsStore.h"

#include <QTemporaryDir>

namespace {

// The statements of an editor's confirmation; its box texts stay out, as they are not
// what the map's size is about.
void add(StoreBatch& batch, const StoreBatch& confirmation)
{
    // Entries whose value does not parse as a statement are left out.
    for (const StoreBatch::Entry& entry : confirmation.entries()) {
        if (parseStatement(entry.value).statement)
            batch.set(entry.section, entry.key, entry.value);
    }
}

// Every statement the editor of the object at `index` stores, with the village centre
// placed last as its own and the hut at `hut` as a villager's; the first citadel has no
// editor.
void storeStatements(StoreBatch& batch, const SharedState& state, int index, int hut)
{
    const QString name = state.objects()[index].name;
    const TypeKey type = *typeOfName(name);
    const float x = state.gameX(index);
    const float z = state.gameZ(index);
    // Read after the object's own placement; both entry styles below are built from it, one blank
    // for abodes and two for stock and villagers.
    const double centre = state.counter(TypeKey::DorfZ);
    const QString centreEntry = ::centreEntry(centre, CentreEntryStyle::OneBlank);
    const QString stockCentre = ::centreEntry(centre, CentreEntryStyle::TwoBlanks);
    const auto abode = [&](AbodeKind kind) { add(batch, abodeConfirmation(kind, name, centreEntry, "NORSE", x, z).batch); };
    switch (type) {
    case TypeKey::DorfZ: {
        TownTexts texts{"Player2", "Wikinger", {}, {"0", "100", "0", "0"}};
        texts.spells.fill("Donnerkeil Stufe 2");
        add(batch, confirmTown(texts, {}, name, x, z).batch);
        break;
    }
    case TypeKey::Zitadelle:
        // The first citadel, at counter 1 after its placement, stores nothing; later ones store
        // their editor's statements.
        if (state.counter(TypeKey::Zitadelle) > 1)
            add(batch, confirmCitadel(name, "Tiger", x, z, {}).batch);
        break;
    case TypeKey::Lager:
        add(batch, stockConfirmation(StockKind::StoragePit, name, {stockCentre, "500", "250"}, {}, x, z).batch);
        break;
    case TypeKey::Werkstatt:
        add(batch, stockConfirmation(StockKind::Workshop, name, {stockCentre, "300", "150"}, "NORSE", x, z).batch);
        break;
    case TypeKey::DorfB: {
        // The hut entry follows the hut counter, and the villager's second position is that of the
        // object at `hut`, so both point at the latest hut.
        const VillagerChoice choice{stockCentre, hutEntry(state.counter(TypeKey::Huette)), "Wikinger", "Förster", 25};
        add(batch, villagerConfirmation(name, choice, {state.gameX(hut), state.gameZ(hut)}, {x, z}, {}).batch);
        break;
    }
    case TypeKey::Huette:
        abode(AbodeKind::Hut);
        break;
    case TypeKey::GrHuette:
        abode(AbodeKind::BigHut);
        break;
    case TypeKey::Feld:
        abode(AbodeKind::Field);
        break;
    case TypeKey::Friedhof:
        abode(AbodeKind::Graveyard);
        break;
    case TypeKey::WSpender:
        // Stored, though the script leaves it out.
        batch.set(name, "homezeile",
                  "CREATE_SPELL_DISPENCER(0, \"1754.28,3191.23\", \"NORSE_ABODE_SPELL_DISPENSER\", "
                  "LIGHTNING_BOLT_PU2, 0.000000, 1.000000, 600)");
        break;
    case TypeKey::Baum:
        add(batch, confirmScenery(SceneryKind::Tree, name, {"Eiche", "150", "90"}, x, z).batch);
        break;
    case TypeKey::Stein:
        add(batch, confirmScenery(SceneryKind::Rock, name, {"Fels", "250", "45"}, x, z).batch);
        break;
    default:
        break;
    }
}

} // namespace

StoreBatch fillLargestMap(MapDocument& document)
{
    SharedState& state = document.state();
    // Huts come before the villagers in each round, so every villager has a hut: in the first
    // round, lastHut is the second hut when the two villagers are placed.
    const TypeKey cycle[] = {TypeKey::Zitadelle, TypeKey::DorfZ,     TypeKey::Lager,    TypeKey::Huette,
                             TypeKey::Huette,    TypeKey::GrHuette,  TypeKey::DorfB,    TypeKey::DorfB,
                             TypeKey::Feld,      TypeKey::Werkstatt, TypeKey::Friedhof, TypeKey::WSpender,
                             TypeKey::Baum,      TypeKey::Stein};
    StoreBatch batch;
    batch.set("mapoption", "scape", "FourGods");
    batch.set("mapoption", "name", "Gross");
    batch.set("mapoption", "message", "Die groesste Karte");
    // Zero until the first hut; only villagers read it, and in the cycle a hut always precedes
    // them.
    int lastHut = 0;
    // No bound on i: the loop ends only once the table is full, at 32767 objects by the header.
    for (int i = 0; !state.objects().isFull(); ++i) {
        const TypeKey type = cycle[i % std::size(cycle)];
        // Set before each place and wrapped by index: i = 1600 gives 0 and 100.
        state.mouseX = qint16(i % 1600);
        state.mouseY = qint16(i % 1500);
        document.place(type);
        // The count right after placing is the new hut's index.
        if (type == TypeKey::Huette)
            lastHut = state.count();
        storeStatements(batch, state, state.count(), lastHut);
    }
    return batch;
}

MapContent largestMapContent()
{
    // Declared first, so it is removed only after the document and the store that use it.
    QTemporaryDir dir;
    const std::unique_ptr<SettingsStore> store = SettingsStore::open(dir.filePath("kavrel.sqlite3")).store;
    MapDocument document(*store);
    // A map of its own entries: its content reads nothing from the store.
    document.replace({}, {}, false);
    const StoreBatch batch = fillLargestMap(document);
    MapContent content = document.content();
    // The statements go straight into the content's sections and are never committed to the store.
    for (const StoreBatch::Entry& entry : batch.entries())
        putEntry(content.sections, entry.section, entry.key, entry.value);
    return content;
}
