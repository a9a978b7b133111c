#include "model/SharedState.h"

#include "model/Coordinates.h"
#include "model/NumberText.h"

int SharedState::firstShownHit() const
{
    if (layers.allOpen())
        return objects.firstHit(mouseX, mouseY);
    return objects.firstHit(mouseX, mouseY, [this](const ObjectRecord& record) { return layers.shows(record); });
}

int SharedState::firstSelectableHit() const
{
    if (layers.allOpen())
        return objects.firstHit(mouseX, mouseY);
    return objects.firstHit(mouseX, mouseY, [this](const ObjectRecord& record) { return layers.selects(record); });
}

bool SharedState::scanFirstHit()
{
    const int hit = firstShownHit();
    if (hit != 0)
        currentIndex = qint16(hit);
    return hit != 0;
}

void SharedState::scrollHorizontally(qint16 value)
{
    const float d = float(qint16(value - scrollX));
    scrollX = value;
    objects.shift(-d, 0);
}

void SharedState::scrollVertically(qint16 value)
{
    const float d = float(qint16(value - scrollY));
    scrollY = value;
    objects.shift(0, -d);
}

float SharedState::gameX(int index) const
{
    return worldx(objects[index].x, scrollX);
}

float SharedState::gameZ(int index) const
{
    return worldy(objects[index].y, scrollY);
}

const ObjectRecord* SharedState::current() const
{
    return objects.contains(currentIndex) ? &objects[currentIndex] : nullptr;
}

int SharedState::appendRecord(TypeKey key, float pictureX, float pictureY)
{
    return appendRecord(key, pictureX, pictureY, typeKeyText(key) + numberText(double(counter(key) + 1)));
}

int SharedState::appendRecord(TypeKey key, float pictureX, float pictureY, const QString& name)
{
    ++counters_[std::size_t(key)];
    return objects.append(pictureX - float(scrollX), pictureY - float(scrollY), name).index;
}

void SharedState::removeLastRecord()
{
    if (const std::optional<TypeKey> type = typeOfName(objects[count()].name))
        --counters_[std::size_t(*type)];
    if (currentIndex == count())
        currentIndex = 0;
    objects.removeLast();
}

void SharedState::putRecord(int index, float pictureX, float pictureY, bool deleted, bool moved)
{
    objects.moveTo(index, pictureX - float(scrollX), pictureY - float(scrollY));
    objects.setFlags(index, deleted, moved);
}

void SharedState::clearMap()
{
    objects.clear();
    counters_ = {};
    currentIndex = 0;
    justPlaced = false;
    derivedTypeKey.clear();
}
