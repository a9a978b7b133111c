#include "model/SharedState.h"

#include "model/Coordinates.h"
#include "model/NumberText.h"

int SharedState::createRecord(TypeKey key)
{
    if (objects.isFull())
        return 0;
    qint16& serial = counters_[std::size_t(key)];
    ++serial;
    const ObjectRecord& record = objects.append(float(mousex), float(mousey),
                                                typeKeyText(key) + numberText(double(serial)));
    curindex = record.index;
    placedflag = true;
    return record.index;
}

bool SharedState::scanFirstHit()
{
    const int hit = objects.firstHit(mousex, mousey);
    if (hit != 0)
        curindex = qint16(hit);
    return hit != 0;
}

void SharedState::scrollHorizontally(qint16 value)
{
    const float d = float(qint16(value - lasth));
    lasth = value;
    objects.shift(-d, 0);
}

void SharedState::scrollVertically(qint16 value)
{
    const float d = float(qint16(value - lastv));
    lastv = value;
    objects.shift(0, -d);
}

float SharedState::gameX(int index) const
{
    return worldx(objects[index].x, lasth);
}

float SharedState::gameZ(int index) const
{
    return worldy(objects[index].y, lastv);
}

void SharedState::deleteCurrent()
{
    scanFirstHit();
    if (!objects.contains(curindex))
        return;
    objects.moveTo(curindex, kDeletedPosition, kDeletedPosition);
}

void SharedState::moveCurrentTo(qint16 pictureX, qint16 pictureY)
{
    if (!objects.contains(curindex))
        return;
    objects.moveTo(curindex, float(pictureX - lasth), float(pictureY - lastv));
}

const ObjectRecord* SharedState::current() const
{
    return objects.contains(curindex) ? &objects[curindex] : nullptr;
}
