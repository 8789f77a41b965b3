/*
 * Sets the dates and levels of auxiliary works from their neighbours. Networks are walked
 * recursively, an inner network before the work that contains it. Each auxiliary work begins with
 * the plan's full range, which its real predecessors and successors then narrow. Auxiliary
 * neighbours are skipped, so the result does not depend on the order of the works.
 */
#include "schedule/AuxiliaryWorks.h"

#include <algorithm>

#include "model/BaseProject.h"
#include "model/ChildProject.h"
#include "model/RelationType.h"

namespace tarnevo {

namespace {

bool IsAuxiliary(const CWork* work) {
    return work->workType == WorkType::Auxiliary;
}

// Predecessors finishing on days 5 and 8 and successors starting on days 12 and 10 give a span
// from day 8 to day 10, if the plan's range encloses them.
void SpanAuxiliaryWork(CBaseProject& network, CWork& work) {
    CTimeInfo& time = work.timeInfo;
    CDateTime start = network.planInfo.startDate;
    int32_t levelStart = 0;
    for (const auto& entry : work.predecessors) {
        const CWork* predecessor = entry->work;
        if (!predecessor || IsAuxiliary(predecessor)) continue;
        if (predecessor->timeInfo.earlyFinish > start) start = predecessor->timeInfo.earlyFinish;
        levelStart = std::max(levelStart, predecessor->timeInfo.logicEnd);
    }
    // Only an empty list gives level 1; when the predecessors are all auxiliary or null, the level
    // stays 0.
    if (work.predecessors.empty()) levelStart = 1;

    CDateTime finish = network.planInfo.finishDate;
    int32_t levelEnd = network.levelCount;
    for (const auto& entry : work.successors) {
        const CWork* successor = entry->work;
        if (!successor || IsAuxiliary(successor)) continue;
        if (successor->timeInfo.earlyStart < finish) finish = successor->timeInfo.earlyStart;
        levelEnd = std::min(levelEnd, successor->timeInfo.logicStart);
    }

    time.earlyStart = start;
    time.earlyFinish = finish;
    time.lateStart = start;
    time.lateFinish = finish;
    time.plannedDuration = finish - start;
    time.remainingDuration = time.plannedDuration;
    time.actualDuration = time.plannedDuration;
    time.logicStart = levelStart;
    time.logicEnd = levelEnd;
    // The successors' levels were reset by the forward pass and are numbered only later, so the
    // difference is mostly below zero; a link occupies no level rather than a negative number.
    time.logicLength = std::max(0, levelEnd - levelStart);
}

}  // namespace

void SpanAuxiliaryWorks(CBaseProject& network) {
    for (CWork* work : network.works) {
        if (CChildProject* child = work->AsChildProject()) SpanAuxiliaryWorks(child->network);
        if (IsAuxiliary(work)) SpanAuxiliaryWork(network, *work);
    }
}

}  // namespace tarnevo
