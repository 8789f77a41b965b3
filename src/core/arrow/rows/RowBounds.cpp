/*
 * Derives the highest row a plan's items may stand on from the plan's size, then tests a network
 * against it. The constructor counts once and keeps only the result, so items added to the plan
 * later do not raise the limit. Hold reads one network's own lists; sub-projects need a call each.
 */
#include "arrow/rows/RowBounds.h"

#include <algorithm>
#include <vector>

#include "arrow/network/Line.h"
#include "arrow/network/Node.h"
#include "arrow/settings/ArrowSetting.h"
#include "arrow/settings/DiagramScale.h"
#include "model/ChildProject.h"
#include "model/MainProject.h"

namespace tarnevo {

namespace {

// An explicit stack replaces recursion, so deep nesting cannot exhaust the call stack. Collapsed
// sub-projects count too.
int64_t ItemsOfPlan(const CMainProject& plan) {
    int64_t items = 0;
    std::vector<const CBaseProject*> networks{&plan};
    while (!networks.empty()) {
        const CBaseProject* network = networks.back();
        networks.pop_back();
        items += static_cast<int64_t>(network->nodes.size() + network->lines.size());
        for (const auto& [code, work] : network->workMap)
            if (const CChildProject* child = work->AsChildProject())
                networks.push_back(&child->network);
    }
    return items;
}

}  // namespace

// 250 items give 2 * 250 + 10,000 = 10,500. The minimum is taken in 64 bits, before the narrowing
// cast.
CRowBounds::CRowBounds(const CMainProject& plan)
    : maxRow_(static_cast<int32_t>(
          std::min<int64_t>(kMaxRows, 2 * ItemsOfPlan(plan) + kSpareRows))) {}

bool CRowBounds::Hold(const CBaseProject& network) const {
    // An unplaced item has row -1; a vertical line has y -1.
    const int64_t maxY = static_cast<int64_t>(maxRow_ + 1) * CArrowSetting::kLayerDistanceMax;
    const auto rowHolds = [this](int32_t row) { return row >= -1 && row <= maxRow_; };
    const auto yHolds = [maxY](int32_t y) { return y >= -maxY && y <= maxY; };
    const auto xHolds = [](int32_t x) {
        return x >= -CDiagramScale::kMaxX && x <= CDiagramScale::kMaxX;
    };
    for (const auto& node : network.nodes)
        if (!rowHolds(node->row) || !yHolds(node->y) || !xHolds(node->x)) return false;
    for (const auto& line : network.lines)
        if (!rowHolds(line->row) || !yHolds(line->y)) return false;
    return true;
}

}  // namespace tarnevo
