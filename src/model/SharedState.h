#pragma once

#include "model/KindLayers.h"
#include "model/ObjectTable.h"
#include "model/TypeKey.h"

#include <QString>
#include <array>

// The state of the map being edited, shared by the map view, the action dialog and
// every property editor: the object table and its counters, and where the user is
// (mouse, current object, scroll values). Windows read the table; only the map
// document's steps change it, with the operations below.
class SharedState {
public:
    bool placementArmed = false; // a palette node was expanded
    qint16 currentIndex = 0;     // the record the dialog and the editors work on; 0 for none
    qint16 mouseX = 0;           // last recorded mouse position
    qint16 mouseY = 0;
    bool justPlaced = false;     // a placement happened and "Eigenschaften" has not run since
    QString derivedTypeKey;      // type key last derived by the editor dispatch
    KindLayers layers;           // hidden kinds are not hit

    SharedState() = default;
    // A copy reads a map as it was; nothing takes the place of the document's own.
    SharedState(const SharedState&) = default;
    SharedState& operator=(const SharedState&) = delete;

    const ObjectTable& objects() const { return objects_; }
    int count() const { return objects_.count(); }
    qint16 counter(TypeKey key) const { return counters_[std::size_t(key)]; }
    // The scroll values that the record positions account for.
    qint16 scrollX() const { return scrollX_; }
    qint16 scrollY() const { return scrollY_; }

    // The records whose hit box holds the last mouse position: the first one becomes
    // current. Returns whether one was found.
    bool scanFirstHit();
    // The first record under the last mouse position that the layers show, or that they
    // let the user select; 0 for none.
    int firstShownHit() const;
    int firstSelectableHit() const;

    // Game coordinates of a record under the current scroll values.
    float gameX(int index) const;
    float gameZ(int index) const;

    // Where "Löschen" puts a record: far outside the landscape, in map-view pixels.
    static constexpr float kDeletedPosition = 100000.0f;

    const ObjectRecord* current() const;

    // Picture pixels of a record: its map-view position plus the scroll values.
    float pictureX(int index) const { return objects_[index].x + float(scrollX_); }
    float pictureY(int index) const { return objects_[index].y + float(scrollY_); }

private:
    friend class MapDocument;

    // Scroll handlers: shift every record, deleted ones too, by the change of the value.
    void scrollHorizontally(qint16 value);
    void scrollVertically(qint16 value);

    // The operations of the document's steps. A new record is named after its type and
    // the type's raised counter; taking the last record away lowers that counter again.
    int appendRecord(TypeKey key, float pictureX, float pictureY);
    // The same with the name it gets already known (a map being read).
    int appendRecord(TypeKey key, float pictureX, float pictureY, const QString& name);
    void removeLastRecord();
    void putRecord(int index, float pictureX, float pictureY, bool deleted, bool moved);
    void setFlags(int index, bool deleted, bool moved);
    void reserve(int count);
    // Empties the table and the counters, and forgets the current object.
    void clearMap();

    ObjectTable objects_;
    qint16 scrollX_ = 0;
    qint16 scrollY_ = 0;
    std::array<qint16, kTypeKeyCount> counters_{};
};
