#pragma once

#include "model/KindLayers.h"
#include "model/ObjectTable.h"
#include "model/TypeKey.h"

#include <QString>
#include <array>

// The state of the map being edited, shared by the map view, the action dialog and
// every property editor: the object table and its counters, and where the user is
// (mouse, current object, scroll values). The table changes only through the map
// document, whose steps use the operations below.
class SharedState {
public:
    ObjectTable objects;
    bool placementArmed = false; // placement armed: a palette node was expanded
    qint16 currentIndex = 0;      // the record the dialog and the editors work on; 0 for none
    qint16 mouseX = 0;        // last recorded mouse position
    qint16 mouseY = 0;
    bool justPlaced = false;  // a placement happened and "Eigenschaften" has not run since
    QString derivedTypeKey;          // type key last derived by the editor dispatch
    qint16 scrollX = 0;         // scroll values that the record positions account for
    qint16 scrollY = 0;
    KindLayers layers;        // hidden kinds are not hit

    int count() const { return objects.count(); }
    qint16 counter(TypeKey key) const { return counters_[std::size_t(key)]; }

    // The records whose hit box holds the last mouse position: the first one becomes
    // current. Returns whether one was found.
    bool scanFirstHit();
    // The first record under the last mouse position that the layers show, or that they
    // let the user select; 0 for none.
    int firstShownHit() const;
    int firstSelectableHit() const;

    // Scroll handlers: shift every record, deleted ones too, by the change of the value.
    void scrollHorizontally(qint16 value);
    void scrollVertically(qint16 value);

    // Game coordinates of a record under the current scroll values.
    float gameX(int index) const;
    float gameZ(int index) const;

    // Where "Löschen" puts a record: far outside the landscape, in map-view pixels.
    static constexpr float kDeletedPosition = 100000.0f;

    const ObjectRecord* current() const;

    // Picture pixels of a record: its map-view position plus the scroll values.
    float pictureX(int index) const { return objects[index].x + float(scrollX); }
    float pictureY(int index) const { return objects[index].y + float(scrollY); }

    // The operations of the document's steps. A new record is named after its type and
    // the type's raised counter; taking the last record away lowers that counter again.
    int appendRecord(TypeKey key, float pictureX, float pictureY);
    // The same with the name it gets already known (a map being read).
    int appendRecord(TypeKey key, float pictureX, float pictureY, const QString& name);
    void removeLastRecord();
    void putRecord(int index, float pictureX, float pictureY, bool deleted, bool moved);
    // Empties the table and the counters, and forgets the current object.
    void clearMap();

private:
    std::array<qint16, kTypeKeyCount> counters_{};
};
