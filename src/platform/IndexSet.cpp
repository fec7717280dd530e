/*
 * Keeps a sorted vector of distinct, non-negative positions, which lets lookups use binary search.
 * Both filling constructors go through add(), so unsorted or repeated input is accepted.
 */
#include "platform/IndexSet.h"

#include <algorithm>

namespace tw {

IndexSet::IndexSet(std::initializer_list<int> indexes) : IndexSet(std::vector<int>(indexes)) {}

IndexSet::IndexSet(const std::vector<int>& indexes) {
    for (int index : indexes)
        add(index);
}

bool IndexSet::contains(int index) const { return std::binary_search(indexes_.begin(), indexes_.end(), index); }

void IndexSet::add(int index) {
    if (index < 0)
        return;
    // The first element not below `index`: either its duplicate or the place that keeps the order.
    const auto at = std::lower_bound(indexes_.begin(), indexes_.end(), index);
    if (at == indexes_.end() || *at != index)
        indexes_.insert(at, index);
}

void IndexSet::remove(int index) {
    const auto at = std::lower_bound(indexes_.begin(), indexes_.end(), index);
    if (at != indexes_.end() && *at == index)
        indexes_.erase(at);
}

void IndexSet::shiftForInsertion(const std::vector<int>& inserted) {
    // Walk the insertions in ascending order: each pushes up every index at or after it.
    for (int position : inserted)
        for (int& index : indexes_)
            if (index >= position)
                ++index;
}

void IndexSet::shiftForRemoval(const std::vector<int>& removed) {
    std::vector<int> kept;
    for (int index : indexes_) {
        if (std::binary_search(removed.begin(), removed.end(), index))
            continue;
        // Counts the removed positions below this one: with 1 and 2 removed, 4 becomes 2.
        // `removed` must be sorted and free of duplicates.
        const auto below = std::lower_bound(removed.begin(), removed.end(), index) - removed.begin();
        kept.push_back(index - int(below));
    }
    indexes_ = std::move(kept);
}

} // namespace tw
