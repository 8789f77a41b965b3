#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "model/PosRelat.h"
#include "model/PreRelat.h"

namespace tarnevo {

// An owning, ordered list of predecessor or successor entries.
template <class Entry>
using RelationList = std::vector<std::unique_ptr<Entry>>;

template <class Entry>
RelationList<Entry> CopyEntries(const RelationList<Entry>& source) {
    RelationList<Entry> copy;
    copy.reserve(source.size());
    for (const auto& entry : source) copy.push_back(std::make_unique<Entry>(*entry));
    return copy;
}

template <class Entry>
bool ContainsEqual(const RelationList<Entry>& list, const CRelationEntry& entry) {
    for (const auto& e : list)
        if (e->SameRelation(entry)) return true;
    return false;
}

// Lists are equal when they are as long and every entry of the first has an equal in the second.
template <class Entry>
bool SameEntries(const RelationList<Entry>& a, const RelationList<Entry>& b) {
    if (a.size() != b.size()) return false;
    for (const auto& e : a)
        if (!ContainsEqual(b, *e)) return false;
    return true;
}

// Removes the last entry equal to `like` (twins are matched on code, type and lag, from the end
// of the list); false when there is none.
template <class Entry>
bool RemoveLastEqual(RelationList<Entry>& list, const CRelationEntry& like) {
    for (size_t i = list.size(); i-- > 0;) {
        if (list[i]->SameRelation(like)) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
    }
    return false;
}

}  // namespace tarnevo
