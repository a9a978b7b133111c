#pragma once

#include "model/ObjectTable.h"
#include "model/TypeKey.h"

#include <array>
#include <vector>

// "Ansicht → Ebenen": which kinds the map shows and which may be selected. A hidden kind is
// neither drawn nor hit; a locked one is drawn, but neither selected nor dragged. A view
// setting, not part of the map: at first every kind is shown and free.
class KindLayers {
public:
    bool isHidden(TypeKey type) const { return hidden_[std::size_t(type)]; }
    bool isLocked(TypeKey type) const { return locked_[std::size_t(type)]; }
    void setHidden(TypeKey type, bool hidden);
    void setLocked(TypeKey type, bool locked);
    // No kind hidden or locked: the map behaves as without layers.
    bool allOpen() const { return closed_ == 0; }

    // Whether the record is drawn and hit (right click, placing's first-hit scan).
    bool shows(const ObjectRecord& record) const;
    // Whether a click, the rubber band, Strg+A or a drag may take it.
    bool selects(const ObjectRecord& record) const;
    // `indices` of records in `table` without those that may not be selected.
    std::vector<int> selectable(const ObjectTable& table, std::vector<int> indices) const;

private:
    std::array<bool, kTypeKeyCount> hidden_{};
    std::array<bool, kTypeKeyCount> locked_{};
    int closed_ = 0; // hidden and locked flags set, for allOpen()
};
