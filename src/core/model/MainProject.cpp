#include "model/MainProject.h"

#include "arrow/DiagramScale.h"
#include "arrow/NetworkFlattener.h"
#include "arrow/NetworkRenumbering.h"
#include "arrow/NodeNumbering.h"
#include "arrow/NodeTimes.h"

namespace tarnevo {

CMainProject::CMainProject() { mainProject = this; }

void CMainProject::Recalculate() { calculation.Run(*this); }

void CMainProject::RebuildDisplayNetwork() {
    FlattenNetwork();
    RecomputeDiagram();
}

void CMainProject::RefreshDerived() {
    MergeSingleStartEnd();
    displayWorks.clear();
    FlattenWorks(displayWorks);
    FlattenNetwork();
    RecomputeDiagram();
    RebuildBarRows();
}

void CMainProject::MergeSingleStartEnd() {
    if (planSetting.arrowSetting.singleStartEnd) CNetworkRenumbering::MergeStartAndEndNodes(*this);
}

void CMainProject::FlattenNetwork() {
    CNetworkFlattener(displayNodes, displayLines, joinNodes).FlattenNetwork(*this);
}

void CMainProject::RecomputeDiagram() {
    CNodeTimes::ComputeNodeTimes(*this);
    const CDiagramScale scale = CDiagramScale::Of(*this);
    for (auto& junction : joinNodes) CNodeTimes::ComputeJunctionTime(*junction, scale.layerDistance);
    for (CNode* node : displayNodes) node->x = scale.DateToX(node->date);
    CNodeNumbering::NumberNodes(displayNodes, firstNode, lastNode);
}

void CMainProject::RebuildBarRows() {}

}  // namespace tarnevo
