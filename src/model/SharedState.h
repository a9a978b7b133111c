#pragma once

#include "model/ObjectTable.h"
#include "model/TypeKey.h"

#include <QString>
#include <array>

// The state of the map being edited, shared by the map view, the action dialog and
// every property editor. It lives for one run and starts empty.
class SharedState {
public:
    ObjectTable objects;
    bool clickedflag = false; // placement armed: a palette node was expanded
    qint16 curindex = 0;      // the record the dialog and the editors work on
    qint16 mousex = 0;        // last recorded mouse position
    qint16 mousey = 0;
    bool placedflag = false;  // a placement happened and "Eigenschaften" has not run since
    QString curtype;          // type key last derived by the editor dispatch
    qint16 lasth = 0;         // scroll values that the record positions account for
    qint16 lastv = 0;

    int co() const { return objects.co(); }
    qint16 counter(TypeKey key) const { return counters_[std::size_t(key)]; }

    // Creates the record of a new object of type `key` at the last mouse position and
    // makes it current. Refused (returns 0, nothing changes) when the table is full.
    int createRecord(TypeKey key);

    // The records whose hit box holds the last mouse position: the first one becomes
    // current. Returns whether one was found.
    bool scanFirstHit();

    // Scroll handlers: shift every record, deleted ones too, by the change of the value.
    void scrollHorizontally(qint16 value);
    void scrollVertically(qint16 value);

    // Game coordinates of a record under the current scroll values.
    float gameX(int index) const;
    float gameZ(int index) const;

    // "Löschen": the record stays, far outside the landscape.
    void deleteCurrent();
    static constexpr float kDeletedPosition = 100000.0f;

    // The move window's pick, a position in picture pixels.
    void moveCurrentTo(qint16 pictureX, qint16 pictureY);

    const ObjectRecord* current() const;

private:
    std::array<qint16, kTypeKeyCount> counters_{};
};
