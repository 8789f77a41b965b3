/*
 * Places nodes by column and row, routes each line between its end nodes, and gathers the
 * diagram's size on the way. Deleted nodes and hidden lines still get an entry, since readers use
 * one index for the project's lists and the layout's vectors. Sums are made in 64 bits and cut to
 * a fixed range only when they are stored as coordinates.
 */
#include "arrow/logic/LogicLayout.h"

#include <algorithm>

#include "arrow/logic/LineGeometry.h"
#include "arrow/network/WorkLines.h"
#include "model/MainProject.h"

namespace tarnevo {

namespace {

// Coordinates from a damaged file are kept where the drawing arithmetic cannot overflow.
constexpr int64_t kFarthest = 1 << 29;

// The limit is 2^29, so adding two bounded coordinates, as a midpoint does, gives at most 2^30 and
// fits in an int.
int Bounded(int64_t value) { return static_cast<int>(std::clamp(value, -kFarthest, kFarthest)); }

}  // namespace

CPoint CLogicLayout::NodeCentre(const CNode& node, int32_t lineLength) {
    // With lineLength 120, column 0 is centred at 60 and column 2 at 120 * 3 - 60 = 300.
    const int64_t x = int64_t{lineLength} * (int64_t{node.column} + 1) - lineLength / 2;
    return CPoint{Bounded(x), Bounded(node.y)};
}

CLogicLayout CLogicLayout::Compute(const CMainProject& project, const CArrowMetrics& metrics,
                                   CSize client) {
    CLogicLayout layout;
    const int32_t length = metrics.lineLength;
    int64_t width = 0;
    int64_t height = 0;
    layout.nodeCentres.reserve(project.displayNodes.size());
    for (const CNode* node : project.displayNodes) {
        layout.nodeCentres.push_back(NodeCentre(*node, length));
        if (node->deleted) continue;
        // Takes the right edge of the node's column, not its centre, so half a column stays free
        // beyond the last node.
        width = std::max(width, int64_t{length} * (int64_t{node->column} + 1));
        height = std::max<int64_t>(height, node->y);
    }
    layout.linePaths.reserve(project.displayLines.size());
    layout.lineShown.reserve(project.displayLines.size());
    for (const CLine* line : project.displayLines) {
        // Runs before the shown test, so hidden lines count towards the height as well. A negative
        // row, meaning none, cannot lower it.
        height = std::max<int64_t>(height, line->y);
        const CNode* tail = line->EffectiveFrom();
        const CNode* head = line->EffectiveTo();
        const bool shown = !line->removed && tail && head;
        layout.lineShown.push_back(shown ? 1 : 0);
        if (!shown) {
            // An empty path holds the place of a hidden line, so later paths keep their index.
            layout.linePaths.emplace_back();
            continue;
        }
        const CPoint from = NodeCentre(*tail, length);
        const CPoint to = NodeCentre(*head, length);
        layout.linePaths.push_back(
            AsWorkLine(line)
                ? CLineGeometry::WorkLine(from, to, Bounded(line->y), metrics.hr, metrics.vr)
                : CLineGeometry::RelationLine(from, to, Bounded(line->y), metrics.hr,
                                              metrics.vr));
    }
    layout.extent.cx = width > 0 ? Bounded(width) : client.cx;
    layout.extent.cy = height > 0 ? Bounded(height) : client.cy;
    return layout;
}

}  // namespace tarnevo
