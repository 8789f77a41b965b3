#include "arrow/rows/RowSeam.h"

#include "arrow/settings/DiagramScale.h"
#include "arrow/network/Line.h"
#include "arrow/network/Node.h"
#include "arrow/network/NodeTimes.h"
#include "arrow/rows/Relayout.h"
#include "arrow/rows/RowIndex.h"
#include "arrow/rows/RowLayout.h"
#include "arrow/rows/RowScan.h"
#include "model/BaseProject.h"

namespace tarnevo {

CRowSeam::CRowSeam(CBaseProject& network) : network_(network) {}

CRowSeam::~CRowSeam() = default;

void CRowSeam::PlaceNewRelationLine(CLine& line, int32_t formerRow) {
    if (LaidOut()) {
        CRowLayout layout(network_, Area());
        if (formerRow < 0 || !layout.KeepRow(line, formerRow)) layout.PlaceNewRelationLine(line);
        if (index_) index_->Positioned(line);
        return;
    }
    // Testing each line of a bulk build against all the others would be quadratic, and
    // inserting rows for it more so.
    const CNode* tail = line.fromNode;
    line.row = tail ? tail->row : 1;
    line.y = line.row * CRowLayout::LayerDistance(network_);
    line.positioned = 1;
}

void CRowSeam::ExpectPlacements(size_t count) {
    constexpr size_t kFewLines = 16;
    if (!index_ && count <= kFewLines) scanFirst_ = true;
}

CRowArea& CRowSeam::Area() {
    // A scan answers a question after one pass over every item, the index after it has sorted
    // them all. A few placements scan until their questions cost more than the index would.
    constexpr size_t kScanQuestions = 32;
    const bool scanning = scanFirst_ && (!scan_ || scan_->Questions() <= kScanQuestions);
    if (!index_ && !scanning) {
        const int32_t layerDistance = CRowLayout::LayerDistance(network_);
        if (aligned_ < 0) aligned_ = CRowIndex::Aligned(network_, layerDistance) ? 1 : 0;
        if (aligned_) index_ = std::make_unique<CRowIndex>(network_, layerDistance);
    }
    if (index_) return *index_;
    if (!scan_) scan_ = std::make_unique<CRowScan>(network_, CRowLayout::LayerDistance(network_));
    return *scan_;
}

bool CRowSeam::LaidOut() {
    if (laidOut_ < 0) {
        laidOut_ = 0;
        for (const auto& line : network_.lines)
            if (line->AsWorkLine() && line->positioned && !line->removed) laidOut_ = 1;
    }
    return laidOut_ == 1;
}

void CRowSeam::PlaceNewWork(CLine& line, int32_t rowA, int32_t rowB, ERowPlacement mode) {
    // The new work's ends may not have been through the display refresh yet; their x is
    // what the placement tests.
    const CDiagramScale scale = CDiagramScale::Of(network_);
    for (CNode* node : {line.fromNode, line.toNode}) {
        if (!node) continue;
        CNodeTimes::ComputeNodeTime(*node);
        node->x = scale.DateToX(node->date);
    }
    CRowLayout(network_).PlaceNewWork(line, rowA, rowB, mode);
}

void CRowSeam::PlaceRelationLines() {
    const int32_t layerDistance = CRowLayout::LayerDistance(network_);
    if (!CRowIndex::Aligned(network_, layerDistance)) {
        CRowLayout(network_).PlaceRelationLines();
        return;
    }
    CRowIndex index(network_, layerDistance);
    CRowLayout(network_, index).PlaceRelationLines();
}

void CRowSeam::Relayout() {
    const int32_t layerDistance = CRowLayout::LayerDistance(network_);
    CRelayout::ResetRows(network_);
    CRowIndex index(network_, layerDistance);
    CRelayout(network_, index, layerDistance).Run();
}

void CRowSeam::RelayoutBuilt() {
    CNodeTimes::ComputeNodeTimes(network_);
    const CDiagramScale scale = CDiagramScale::Of(network_);
    for (auto& node : network_.nodes) node->x = scale.DateToX(node->date);
    Relayout();
}

}  // namespace tarnevo
