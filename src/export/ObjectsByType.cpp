#include "export/ObjectsByType.h"

#include "model/TypeKey.h"

ObjectsByType::ObjectsByType(const ObjectTable& objects, const MapEntries& entries)
{
    std::vector<QStringView> names;
    names.reserve(std::size_t(objects.count()));
    types_.reserve(std::size_t(objects.count()));
    for (const ObjectRecord& record : objects) {
        const std::optional<TypeKey> type = typeOfName(record.name);
        hutMoved_ = hutMoved_ || (type == TypeKey::Huette && record.moved);
        if (type && !record.deleted)
            indices_[std::size_t(*type)].push_back(record.index);
        types_.push_back(type);
        names.push_back(record.name);
    }
    // In one go and in table order: sought block by block, they lie all over memory.
    sections_ = entries.sections(names);
    if (hutMoved_)
        names_.emplace(objects);
}
