/*
 * Gives each work a start and end level in one pass over the works and records the highest end as
 * the network's levelCount. The levels of predecessors are read from the array being filled, so a
 * predecessor must stand earlier in the works than its successor. Sub-projects are computed by
 * recursion when their own slot is reached.
 */
#include "schedule/LogicLevels.h"

#include <algorithm>
#include <vector>

#include "model/BaseProject.h"
#include "model/ChildProject.h"
#include "model/RelationType.h"
#include "schedule/NetworkLinks.h"

namespace tarnevo {

namespace {

// Start and end level of a work.
using Levels = std::pair<int32_t, int32_t>;

// The level a predecessor lets the work start at; false for a type that binds no level.
bool LevelAfter(const CNetworkLinks::Link& link, const Levels& before, int32_t& level) {
    // A lag counts as one level whatever its size or sign: an FS predecessor ending at 5 with a
    // lag of 3 days gives 6.
    const int32_t lagged = link.lag.days != 0.0 ? 1 : 0;
    switch (link.type) {
        case RelationType::FS: level = before.second + lagged; return true;
        case RelationType::FF: level = before.first + lagged; return true;
        case RelationType::SF: level = before.first; return true;
        case RelationType::SS: level = before.first + lagged; return true;
        default: return false;
    }
}

}  // namespace

int32_t ComputeLevels(CBaseProject& network, int32_t base) {
    std::vector<Levels> levels;
    return ComputeLevels(network, base, CNetworkLinks(network), levels);
}

int32_t ComputeLevels(CBaseProject& network, int32_t base, const CNetworkLinks& links,
                      std::vector<Levels>& levels) {
    levels.resize(network.works.size());
    int32_t highest = 0;
    for (size_t slot = 0; slot < network.works.size(); ++slot) {
        CWork& work = *network.works[slot];
        CChildProject* child = work.AsChildProject();
        // Links can raise the start but never pull it below base.
        int32_t start = base;
        for (const CNetworkLinks::Link& link : links.Predecessors(slot)) {
            // Only FS and SS lead into a sub-project.
            if (child && link.type != RelationType::FS && link.type != RelationType::SS) continue;
            int32_t level = 0;
            if (LevelAfter(link, levels[link.slot], level)) start = std::max(start, level);
        }
        CTimeInfo& time = work.timeInfo;
        time.logicStart = start;
        // A sub-project starting at 3 computes its works from base 4; if they reach 6, it ends at
        // 7 with length 4. An empty one ends at 4. For other works the length is an input and is
        // left unchanged.
        if (child) {
            time.logicEnd = child->network.works.empty()
                                ? start + 1
                                : ComputeLevels(child->network, start + 1) + 1;
            time.logicLength = time.logicEnd - start;
        } else {
            time.logicEnd = start + time.logicLength;
        }
        levels[slot] = {time.logicStart, time.logicEnd};
        highest = std::max(highest, time.logicEnd);
    }
    network.levelCount = highest;
    return highest;
}

}  // namespace tarnevo
