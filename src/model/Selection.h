#pragma once

#include <vector>

// The objects selected on the map, by record index, in table order. Selecting is no
// change to the map: it makes no step and never changes the current object.
class Selection {
public:
    const std::vector<int>& indices() const { return indices_; }
    bool contains(int index) const;
    bool isEmpty() const { return indices_.empty(); }

    // Replaces the selection; `indices` in table order, each once.
    void set(std::vector<int> indices);
    // Adds `indices` (in table order) to what is selected.
    void add(const std::vector<int>& indices);
    // Umschalt/Strg+Klick: selected objects leave, others join.
    void toggle(int index);
    // The record at `index` is gone (its placement undone).
    void forget(int index);
    void clear() { indices_.clear(); }

private:
    std::vector<int> indices_;
};
