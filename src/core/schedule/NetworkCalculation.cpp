/*
 * Times a whole plan in a fixed order: the forward pass yields the finish date, the backward pass
 * works back from it, and levels and calendar ranges are set from the results.
 */
#include "schedule/NetworkCalculation.h"

#include "model/BaseProject.h"
#include "model/ChildProject.h"
#include "schedule/AuxiliaryWorks.h"
#include "schedule/LogicLevels.h"

namespace tarnevo {

namespace {

void SetPlanRanges(CBaseProject& network) {
    const CPlanInfo& info = network.planInfo;
    network.calendars.SetPlanRange(info.startDate, info.finishDate - info.startDate);
    for (CWork* work : network.works)
        if (CChildProject* child = work->AsChildProject()) SetPlanRanges(child->network);
}

}  // namespace

void CNetworkCalculation::Run(CBaseProject& plan) {
    CPlanInfo& info = plan.planInfo;
    CNetworkPasses passes(plan, info.timeUnit, tables_, scratch_);
    // BackwardPass reads finishDate from the plan information, so it has to be stored before that
    // pass runs.
    info.finishDate = passes.ForwardPass();
    info.duration = info.finishDate - info.startDate;
    passes.BackwardPass();
    SpanAuxiliaryWorks(plan);
    ComputeLevels(plan, 0, passes.Links(), scratch_.levels);
    SetPlanRanges(plan);
    tables_.DropUnused();
}

}  // namespace tarnevo
