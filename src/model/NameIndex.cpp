#include "model/NameIndex.h"

NameIndex::NameIndex(const ObjectTable& table)
{
    last_.reserve(table.co());
    for (const ObjectRecord& record : table)
        last_.insert(record.name, record.index);
}
