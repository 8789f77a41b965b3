#include "model/MainProject.h"

#include "model/DocumentBase.h"

#include "arrow/settings/DiagramScale.h"
#include "arrow/network/NetworkFlattener.h"
#include "arrow/network/NetworkRenumbering.h"
#include "arrow/network/NodeNumbering.h"
#include "arrow/network/NodeTimes.h"

namespace tarnevo {

CMainProject::CMainProject() { mainProject = this; }

void CMainProject::Recalculate() {
    ++counts.recalculations;
    calculation.Run(*this);
}

void CMainProject::RefreshDerived(const std::vector<std::function<void()>>& placeRows) {
    ++counts.diagramRecomputations;
    MergeSingleStartEnd();
    displayWorks.clear();
    FlattenWorks(displayWorks);
    FlattenNetwork();
    ComputeNodePlaces();
    for (const auto& place : placeRows) place();
    NumberDisplayNodes();
    RebuildBarRows();
}

void CMainProject::RefreshAfterCommit(const CChangeRoad& done) {
    ++counts.commits;
    if (done.derived) RefreshDerived(done.placeRows);
}

void CMainProject::MergeSingleStartEnd() {
    if (planSetting.arrowSetting.singleStartEnd) CNetworkRenumbering::MergeStartAndEndNodes(*this);
}

void CMainProject::FlattenNetwork() {
    CNetworkFlattener(displayNodes, displayLines, joinNodes).FlattenNetwork(*this);
}

void CMainProject::ComputeNodePlaces() {
    CNodeTimes::ComputeNodeTimes(*this);
    const CDiagramScale scale = CDiagramScale::Of(*this);
    for (auto& junction : joinNodes) CNodeTimes::ComputeJunctionTime(*junction, scale.layerDistance);
    for (CNode* node : displayNodes) node->x = scale.DateToX(node->date);
}

void CMainProject::NumberDisplayNodes() {
    // Rows placed since the node places were computed move the junctions that follow them.
    const CDiagramScale scale = CDiagramScale::Of(*this);
    for (auto& junction : joinNodes) {
        const CDateTime date = junction->date;
        const int32_t x = junction->x;
        CNodeTimes::ComputeJunctionTime(*junction, scale.layerDistance);
        junction->date = date;
        junction->x = x;
    }
    CNodeNumbering::NumberNodes(displayNodes, firstNode, lastNode);
}

void CMainProject::RebuildBarRows() {}

}  // namespace tarnevo
