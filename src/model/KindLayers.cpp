/*
 * Keeps a hidden and a locked flag per kind plus a count of the flags set. While that count is
 * zero, shows, selects and selectable answer at once; otherwise they look up the record's kind
 * from its name.
 */
#include "model/KindLayers.h"

namespace {
void setFlag(std::array<bool, kTypeKeyCount>& flags, TypeKey type, bool on, int& closed)
{
    bool& flag = flags[std::size_t(type)];
    // Only a real change moves the count, so setting a flag twice to the same value leaves closed_
    // as it is.
    if (flag != on)
        closed += on ? 1 : -1;
    flag = on;
}
} // namespace

void KindLayers::setHidden(TypeKey type, bool hidden)
{
    setFlag(hidden_, type, hidden, closed_);
}

void KindLayers::setLocked(TypeKey type, bool locked)
{
    setFlag(locked_, type, locked, closed_);
}

bool KindLayers::shows(const ObjectRecord& record) const
{
    if (allOpen())
        return true;
    const std::optional<TypeKey> type = typeOfName(record.name);
    // A name of no known kind is never filtered out, neither here nor in selects.
    return !type || !isHidden(*type);
}

bool KindLayers::selects(const ObjectRecord& record) const
{
    if (allOpen())
        return true;
    const std::optional<TypeKey> type = typeOfName(record.name);
    return !type || (!isHidden(*type) && !isLocked(*type));
}

std::vector<int> KindLayers::selectable(const ObjectTable& table, std::vector<int> indices) const
{
    if (!allOpen())
        std::erase_if(indices, [&](int index) { return !selects(table[index]); });
    return indices;
}
