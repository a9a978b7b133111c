/*
 * Builds a comparable snapshot of a document: its objects, counters and composed script, plus each
 * object's stored entries as sorted "name | folded key = value" lines. When the document reads the
 * store, empty values are left out.
 */
#include "support/MapSnapshot.h"

#include "document/MapDocument.h"
#include "export/ScriptWriter.h"

MapSnapshot snapshotOf(const MapDocument& document)
{
    const MapContent content = document.content();
    MapSnapshot shot{content.objects, content.counters, {}, composeScript(document.entries(), document.state()).bytes};
    for (const PlacedObject& object : content.objects) {
        for (const auto& [key, value] : document.entries().entriesOf(object.name)) {
            if (!value.isEmpty() || !document.readsStore())
                shot.entries << object.name + " | " + key.toCaseFolded() + " = " + value;
        }
    }
    // Sorting makes the list independent of object order and key order.
    shot.entries.sort();
    return shot;
}
