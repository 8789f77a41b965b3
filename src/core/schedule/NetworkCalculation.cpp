#include "schedule/NetworkCalculation.h"

#include "model/BaseProject.h"
#include "model/ChildProject.h"
#include "schedule/AuxiliaryWorks.h"
#include "schedule/LogicLevels.h"
#include "schedule/NetworkPasses.h"
#include "schedule/WorkTimeTables.h"

namespace tarnevo {

namespace {

void SetPlanRanges(CBaseProject& network) {
    const CPlanInfo& info = network.planInfo;
    network.calendars.SetPlanRange(info.startDate, info.finishDate - info.startDate);
    for (CWork* work : network.works)
        if (CChildProject* child = work->AsChildProject()) SetPlanRanges(child->network);
}

}  // namespace

void CNetworkCalculation::Run() {
    CPlanInfo& info = plan_.planInfo;
    CWorkTimeTables tables;
    CNetworkPasses passes(plan_, info.timeUnit, tables);
    info.finishDate = passes.ForwardPass();
    info.duration = info.finishDate - info.startDate;
    passes.BackwardPass();
    SpanAuxiliaryWorks(plan_);
    ComputeLevels(plan_, 0);
    SetPlanRanges(plan_);
}

}  // namespace tarnevo
