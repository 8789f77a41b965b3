/*
 * Passes recalculation, diagram refresh and node numbering on to the calculation object and the
 * display network, adding to the plan's counters before each of the first two runs.
 */
#include "document/PlanPipeline.h"

#include "arrow/network/DisplayNetwork.h"
#include "model/MainProject.h"

namespace tarnevo {

void CPlanPipeline::Recalculate(CMainProject& plan) {
    ++plan.counts.recalculations;
    calculation_.Run(plan);
}

void CPlanPipeline::RefreshDerived(CMainProject& plan,
                                   const std::vector<std::function<void()>>& placeRows) {
    ++plan.counts.diagramRecomputations;
    CDisplayNetwork::Refresh(plan, placeRows);
}

void CPlanPipeline::NumberDisplayNodes(CMainProject& plan) {
    CDisplayNetwork::NumberNodes(plan);
}

}  // namespace tarnevo
