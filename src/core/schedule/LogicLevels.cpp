#include "schedule/LogicLevels.h"

#include <algorithm>

#include "model/BaseProject.h"
#include "model/ChildProject.h"
#include "model/RelationType.h"

namespace tarnevo {

namespace {

// The level a predecessor lets the work start at; nothing for a type that binds no level.
bool LevelAfter(const CPreRelat& entry, int32_t& level) {
    const CTimeInfo& before = entry.work->timeInfo;
    const int32_t lagged = entry.lag.days != 0.0 ? 1 : 0;
    switch (entry.relationType) {
        case RelationType::FS: level = before.logicEnd + lagged; return true;
        case RelationType::FF: level = before.logicStart + lagged; return true;
        case RelationType::SF: level = before.logicStart; return true;
        case RelationType::SS: level = before.logicStart + lagged; return true;
        default: return false;
    }
}

}  // namespace

int32_t ComputeLevels(CBaseProject& network, int32_t base) {
    int32_t highest = 0;
    for (CWork* work : network.works) {
        CTimeInfo& time = work->timeInfo;
        CChildProject* child = work->AsChildProject();
        int32_t start = base;
        for (const auto& entry : work->predecessors) {
            if (!entry->work) continue;
            // Only FS and SS lead into a sub-project.
            if (child && entry->relationType != RelationType::FS &&
                entry->relationType != RelationType::SS)
                continue;
            int32_t level = 0;
            if (LevelAfter(*entry, level)) start = std::max(start, level);
        }
        time.logicStart = start;
        if (child) {
            time.logicEnd = child->network.works.empty()
                                ? start + 1
                                : ComputeLevels(child->network, start + 1) + 1;
            time.logicLength = time.logicEnd - start;
        } else {
            time.logicEnd = start + time.logicLength;
        }
        highest = std::max(highest, time.logicEnd);
    }
    network.levelCount = highest;
    return highest;
}

}  // namespace tarnevo
