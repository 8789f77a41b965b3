/*
 * Answers the same area questions as the index by looking at every gathered item each time.
 * Positions are read from the items at the moment of asking, so a changed row or y is seen without
 * a report. A visitor cannot end the walk, so once the answer is known the callbacks just pass
 * over the rest. Each question also raises a counter.
 */
#include "arrow/rows/RowScan.h"

#include <algorithm>

#include "arrow/rows/RowItems.h"

namespace tarnevo {

namespace {

// Left and top are inside, right and bottom are not, so rectangles sharing an edge do not claim
// the same point.
bool Inside(const CRowRect& r, int32_t x, int32_t y) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// Strict comparison: shared edges do not intersect, and neither does a rectangle without width or
// height.
bool Intersect(const CRowRect& a, const CRowRect& b) {
    return std::max(a.left, b.left) < std::min(a.right, b.right) &&
           std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

}  // namespace

CRowScan::CRowScan(const CBaseProject& network, int32_t layerDistance)
    : items_(network), layerDistance_(layerDistance) {}

int32_t CRowScan::FreeRowBelow(int32_t x) const {
    ++questions_;
    // With nothing at or left of x the result is one layer distance, which is row 1.
    int32_t lowest = 0;
    items_.ForEachNode([&](CNode& node) {
        if (CRowItems::Counts(node) && node.x <= x) lowest = std::max(lowest, node.y);
    });
    items_.ForEachLine([&](CLine& line) {
        if (CRowItems::Counts(line) && CRowItems::RunLow(line) <= x)
            lowest = std::max(lowest, line.y);
    });
    return lowest + layerDistance_;
}

bool CRowScan::RunBlocked(int32_t x1, int32_t x2, int32_t y, const CLine* except) const {
    ++questions_;
    const int32_t low = std::min(x1, x2);
    const int32_t high = std::max(x1, x2);
    bool blocked = false;
    items_.ForEachLine([&](CLine& line) {
        // The row first: it is the line's own field, the run's ends are its nodes'.
        if (blocked || line.y != y || &line == except || !CRowItems::Counts(line)) return;
        // Open intervals: runs that only touch do not block, and a query with equal ends is not
        // blocked.
        blocked = std::max(low, CRowItems::RunLow(line)) < std::min(high, CRowItems::RunHigh(line));
    });
    return blocked;
}

bool CRowScan::NodeOnRun(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const {
    ++questions_;
    bool on = false;
    items_.ForEachNode([&](CNode& node) {
        if (on || !CRowItems::Counts(node)) return;
        // The product is negative only for a node strictly between the ends: from 0 to 60, a node
        // at 20 gives -20 * 40. At an end it is 0. 64 bits are needed because the product of two
        // coordinate differences can exceed 32.
        if (x1 == x2 && x1 == node.x)
            on = (int64_t{y1} - node.y) * (int64_t{y2} - node.y) < 0;
        else if (y1 == y2 && y1 == node.y)
            on = (int64_t{x1} - node.x) * (int64_t{x2} - node.x) < 0;
    });
    return on;
}

bool CRowScan::NodeAt(int32_t x, int32_t y, const CNode* except) const {
    ++questions_;
    bool at = false;
    items_.ForEachNode([&](CNode& node) {
        at = at || (&node != except && CRowItems::Counts(node) && node.x == x && node.y == y);
    });
    return at;
}

bool CRowScan::LineEndAt(int32_t x, int32_t y, const CNode* own, const CLine* except) const {
    ++questions_;
    bool at = false;
    items_.ForEachLine([&](CLine& line) {
        // HasRun also ensures that both ends exist before their x is read.
        if (at || line.y != y || &line == except || !CRowItems::HasRun(line)) return;
        // Each end is judged with its own node, so a line leaving `own` on one side can still be
        // foreign by its other end.
        at = (CRowItems::TailX(line) == x && line.EffectiveFrom() != own) ||
             (CRowItems::HeadX(line) == x && line.EffectiveTo() != own);
    });
    return at;
}

bool CRowScan::AreaOccupied(const CRowRect& rect, const CLine* exceptLine,
                            const CNode* exceptNode, const CNode* exceptOther) const {
    ++questions_;
    bool occupied = false;
    items_.ForEachNode([&](CNode& n) {
        occupied = occupied || (CRowItems::Counts(n) && &n != exceptNode && &n != exceptOther &&
                                Inside(rect, n.x, n.y));
    });
    items_.ForEachLine([&](CLine& l) {
        if (occupied || &l == exceptLine || !CRowItems::Counts(l)) return;
        // The run is treated as a strip: from 100 to 200 on y 60 it covers 102 to 198 by 58 to 62.
        // The 2 cut off each end lets lines meet at a node without colliding.
        const CRowRect run{CRowItems::RunLow(l) + 2, l.y - 2, CRowItems::RunHigh(l) - 2, l.y + 2};
        occupied = Intersect(run, rect);
    });
    return occupied;
}

}  // namespace tarnevo
