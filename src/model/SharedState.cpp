/*
 * Carries out SharedState's operations on its ObjectTable. Records hold map-view positions, so
 * scrolling shifts them and placing subtracts the scroll values. Per-type counters name new
 * records and go down again when the last record is taken away. Hit lookups give the table a layer
 * filter unless every layer is open.
 */
#include "model/SharedState.h"

#include "model/Coordinates.h"
#include "model/NumberText.h"

int SharedState::firstShownHit() const
{
    // With every layer open the filter is left out, so firstHit calls no predicate per record.
    if (layers.allOpen())
        return objects_.firstHit(mouseX, mouseY);
    return objects_.firstHit(mouseX, mouseY, [this](const ObjectRecord& record) { return layers.shows(record); });
}

int SharedState::firstSelectableHit() const
{
    if (layers.allOpen())
        return objects_.firstHit(mouseX, mouseY);
    return objects_.firstHit(mouseX, mouseY, [this](const ObjectRecord& record) { return layers.selects(record); });
}

bool SharedState::scanFirstHit()
{
    const int hit = firstShownHit();
    // When nothing is hit, currentIndex keeps its old value.
    if (hit != 0)
        currentIndex = qint16(hit);
    return hit != 0;
}

void SharedState::scrollHorizontally(qint16 value)
{
    // The change is taken as a 16-bit difference. For example, going from 100 to 130 gives d = 30,
    // and every record moves 30 pixels left.
    const float d = float(qint16(value - scrollX_));
    scrollX_ = value;
    objects_.shift(-d, 0);
}

void SharedState::scrollVertically(qint16 value)
{
    const float d = float(qint16(value - scrollY_));
    scrollY_ = value;
    objects_.shift(0, -d);
}

float SharedState::gameX(int index) const
{
    return worldx(objects_[index].x, scrollX_);
}

float SharedState::gameZ(int index) const
{
    return worldy(objects_[index].y, scrollY_);
}

const ObjectRecord* SharedState::current() const
{
    return objects_.contains(currentIndex) ? &objects_[currentIndex] : nullptr;
}

int SharedState::appendRecord(TypeKey key, float pictureX, float pictureY)
{
    // The name is the key text followed by the counter plus one: after three trees the next one
    // gets numberText(4).
    return appendRecord(key, pictureX, pictureY, typeKeyText(key) + numberText(double(counter(key) + 1)));
}

int SharedState::appendRecord(TypeKey key, float pictureX, float pictureY, const QString& name)
{
    // The counter also goes up for a given name, so names created after reading a map continue
    // past the ones that were read.
    ++counters_[std::size_t(key)];
    return objects_.append(pictureX - float(scrollX_), pictureY - float(scrollY_), name).index;
}

void SharedState::removeLastRecord()
{
    // Only a name that typeOfName recognises lowers a counter. The table must not be empty.
    if (const std::optional<TypeKey> type = typeOfName(objects_[count()].name))
        --counters_[std::size_t(*type)];
    // Clears the current object first, so currentIndex cannot later point at a new record appended
    // under the same index.
    if (currentIndex == count())
        currentIndex = 0;
    objects_.removeLast();
}

void SharedState::putRecord(int index, float pictureX, float pictureY, bool deleted, bool moved)
{
    objects_.moveTo(index, pictureX - float(scrollX_), pictureY - float(scrollY_));
    setFlags(index, deleted, moved);
}

void SharedState::setFlags(int index, bool deleted, bool moved)
{
    objects_.setFlags(index, deleted, moved);
}

void SharedState::reserve(int count)
{
    objects_.reserve(count);
}

void SharedState::clearMap()
{
    objects_.clear();
    // Scroll values, layers and placementArmed are kept; only the map's contents and the current
    // object are reset.
    counters_ = {};
    currentIndex = 0;
    justPlaced = false;
    derivedTypeKey.clear();
}
