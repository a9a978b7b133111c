/*
 * Keeps the selected indices in one ascending vector. Every operation relies on that order: binary
 * search in contains, a sorted merge in add, and lower_bound in toggle and forget.
 */
#include "model/Selection.h"

#include <algorithm>
#include <iterator>

bool Selection::contains(int index) const
{
    return std::binary_search(indices_.begin(), indices_.end(), index);
}

void Selection::set(std::vector<int> indices)
{
    // The caller must pass the indices ascending and without duplicates, or contains and the later
    // merges go wrong.
    indices_ = std::move(indices);
}

void Selection::add(const std::vector<int>& indices)
{
    std::vector<int> joined;
    joined.reserve(indices_.size() + indices.size());
    // The union keeps one copy of an index found in both: {2, 5} and {3, 5} give {2, 3, 5}.
    std::set_union(indices_.begin(), indices_.end(), indices.begin(), indices.end(), std::back_inserter(joined));
    indices_ = std::move(joined);
}

void Selection::toggle(int index)
{
    const auto it = std::lower_bound(indices_.begin(), indices_.end(), index);
    if (it != indices_.end() && *it == index)
        indices_.erase(it);
    else
        indices_.insert(it, index);
}

void Selection::forget(int index)
{
    const auto it = std::lower_bound(indices_.begin(), indices_.end(), index);
    if (it != indices_.end() && *it == index)
        indices_.erase(it);
}
