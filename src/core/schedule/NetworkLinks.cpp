#include "schedule/NetworkLinks.h"

#include <algorithm>

#include "model/BaseProject.h"

namespace tarnevo {

void CNetworkLinks::Build(const CBaseProject& network) {
    const size_t count = network.works.size();
    predecessorStart_.clear();
    predecessors_.clear();
    for (size_t slot = 0; slot < count; ++slot)
        network.works[slot]->calcSlot = static_cast<int32_t>(slot);

    predecessorStart_.reserve(count + 1);
    predecessorStart_.push_back(0);
    successorCount_.assign(count + 1, 0);
    for (const CWork* work : network.works) {
        for (const auto& entry : work->predecessors) {
            // An entry that names no work of this network takes no part.
            const CWork* other = entry->work;
            if (!other || other->calcSlot < 0 || static_cast<size_t>(other->calcSlot) >= count ||
                network.works[other->calcSlot] != other)
                continue;
            predecessors_.push_back({other->calcSlot, entry->relationType, entry->lag});
            ++successorCount_[other->calcSlot];
        }
        predecessorStart_.push_back(predecessors_.size());
    }

    // Successor entries mirror predecessor entries (both sides of a relation are kept equal),
    // so the successor lists are the predecessor lists turned around.
    successorStart_.assign(count + 1, 0);
    for (size_t slot = 0; slot < count; ++slot)
        successorStart_[slot + 1] = successorStart_[slot] + successorCount_[slot];
    successors_.resize(predecessors_.size());
    // The counts become each list's next free place.
    std::copy(successorStart_.begin(), successorStart_.end() - 1, successorCount_.begin());
    for (size_t slot = 0; slot < count; ++slot) {
        for (const Link& link : Predecessors(slot)) {
            successors_[successorCount_[link.slot]++] = {static_cast<int32_t>(slot), link.type,
                                                         link.lag};
        }
    }
}

}  // namespace tarnevo
