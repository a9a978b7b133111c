#include "model/ObjectTable.h"

ObjectRecord& ObjectTable::append(float x, float y, QString name)
{
    records_.push_back({x, y, std::move(name), qint16(records_.size() + 1)});
    return records_.back();
}
