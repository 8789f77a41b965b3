/*
 * Derives the lists the diagrams draw from, in steps that each need the one before. Refresh merges
 * the start and end nodes if asked, flattens works and network, computes dates and x, lets the
 * callbacks place rows, and numbers the nodes last. All results are kept in the plan.
 */
#include "arrow/network/DisplayNetwork.h"

#include "arrow/network/NetworkFlattener.h"
#include "arrow/network/NetworkRenumbering.h"
#include "arrow/network/NodeNumbering.h"
#include "arrow/network/NodeTimes.h"
#include "arrow/settings/DiagramScale.h"
#include "model/MainProject.h"

namespace tarnevo {

void CDisplayNetwork::Refresh(CMainProject& plan,
                              const std::vector<std::function<void()>>& placeRows) {
    // Single start and end node when the diagram settings ask for it.
    if (plan.planSetting.arrowSetting.singleStartEnd)
        CNetworkRenumbering::MergeStartAndEndNodes(plan);
    plan.displayWorks.clear();
    plan.FlattenWorks(plan.displayWorks);
    Flatten(plan);
    ComputeNodePlaces(plan);
    for (const auto& place : placeRows) place();
    NumberNodes(plan);
}

void CDisplayNetwork::Flatten(CMainProject& plan) {
    CNetworkFlattener(plan.displayNodes, plan.displayLines, plan.joinNodes).FlattenNetwork(plan);
}

void CDisplayNetwork::ComputeNodePlaces(CMainProject& plan) {
    CNodeTimes::ComputeNodeTimes(plan);
    const CDiagramScale scale = CDiagramScale::Of(plan);
    // Junctions come after the node times have been computed for the whole plan.
    for (auto& junction : plan.joinNodes)
        CNodeTimes::ComputeJunctionTime(*junction, scale.layerDistance);
    for (CNode* node : plan.displayNodes) node->x = scale.DateToX(node->date);
}

void CDisplayNetwork::NumberNodes(CMainProject& plan) {
    // Rows placed since the node places were computed move the junctions that follow them.
    const CDiagramScale scale = CDiagramScale::Of(plan);
    // The date and x are put back after the computation, so a junction takes its new row without
    // moving along the time axis.
    for (auto& junction : plan.joinNodes) {
        const CDateTime date = junction->date;
        const int32_t x = junction->x;
        CNodeTimes::ComputeJunctionTime(*junction, scale.layerDistance);
        junction->date = date;
        junction->x = x;
    }
    CNodeNumbering::NumberNodes(plan.displayNodes, plan.firstNode, plan.lastNode);
}

}  // namespace tarnevo
