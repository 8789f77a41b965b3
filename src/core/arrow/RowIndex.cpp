/*
 * Keeps several indexes of the placed nodes and lines and answers questions about free space from
 * them. The constructor first gathers the x values, which fixes the size of the tree of lowest
 * positions, then feeds in what is already placed. Later items come in through Placed and
 * Positioned, and the const queries just read.
 */
#include "arrow/RowIndex.h"

#include <algorithm>

#include "arrow/RowItems.h"

namespace tarnevo {

CRowIndex::CRowIndex(const CBaseProject& network, int32_t layerDistance)
    : layerDistance_(layerDistance) {
    // Nodes not yet placed give their x too, since they may be added later and the tree cannot
    // grow.
    CRowItems::ForEachNode(network, [this](CNode& node) { xs_.push_back(node.x); });
    CRowItems::ForEachLine(network, [this](CLine& line) {
        if (line.EffectiveFrom()) xs_.push_back(line.EffectiveFrom()->x);
        if (line.EffectiveTo()) xs_.push_back(line.EffectiveTo()->x);
    });
    std::sort(xs_.begin(), xs_.end());
    xs_.erase(std::unique(xs_.begin(), xs_.end()), xs_.end());
    // The tree counts from 1, so slot 0 stays unused.
    lowest_.assign(xs_.size() + 1, 0);
    CRowItems::ForEachNode(network, [this](CNode& node) {
        if (CRowItems::Counts(node)) Placed(node);
    });
    CRowItems::ForEachLine(network, [this](CLine& line) {
        if (CRowItems::Counts(line)) Positioned(line);
    });
}

// Raises the tree slots whose range includes x. With four xs, the second one updates slot 2 and
// then slot 4.
void CRowIndex::RaiseLowest(int32_t x, int32_t y) {
    auto at = std::lower_bound(xs_.begin(), xs_.end(), x);
    // Every x met is collected up front; one that is not cannot be answered for.
    if (at == xs_.end() || *at != x) return;
    for (size_t i = static_cast<size_t>(at - xs_.begin()) + 1; i < lowest_.size(); i += i & -i)
        lowest_[i] = std::max(lowest_[i], y);
}

// Takes the largest y at or left of x and adds one layer. With xs 10, 20, 30 and x = 25,
// upper_bound gives 2, and slot 2 covers 10 and 20. With nothing there the result is one layer
// distance.
int32_t CRowIndex::FreeRowBelow(int32_t x) const {
    int32_t lowest = 0;
    for (size_t i = static_cast<size_t>(std::upper_bound(xs_.begin(), xs_.end(), x) - xs_.begin());
         i > 0; i -= i & -i)
        lowest = std::max(lowest, lowest_[i]);
    return lowest + layerDistance_;
}

// Runs count as open intervals, so runs that merely touch do not block, and a run of no length is
// never blocked.
bool CRowIndex::RunBlocked(int32_t x1, int32_t x2, int32_t y, const CLine* except) const {
    const int32_t low = std::min(x1, x2);
    const int32_t high = std::max(x1, x2);
    if (low == high) return false;
    if (except && CRowItems::HasRun(*except) && except->y == y) {
        // The union holds the excepted line too: ask the row's lines one by one.
        auto row = runLines_.find(y);
        if (row == runLines_.end()) return false;
        return std::any_of(row->second.begin(), row->second.end(), [&](const CLine* line) {
            return line != except &&
                   std::max(low, CRowItems::RunLow(*line)) < std::min(high, CRowItems::RunHigh(*line));
        });
    }
    auto row = runs_.find(y);
    if (row == runs_.end()) return false;
    // The intervals are disjoint, so the last one starting before `high` reaches furthest.
    auto it = row->second.lower_bound(high);
    // With runs 0 to 10 and 20 to 30, a query from 5 to 15 steps back to the first, and 10 > 5
    // blocks it. A query from 10 to 20 finds 10 > 10 false and is free.
    if (it == row->second.begin()) return false;
    --it;
    return it->second > low;
}

// Looks for a node strictly between the two ends: upper_bound skips nodes at the near end, and the
// comparison leaves out the far one. Slanted runs give false.
bool CRowIndex::NodeOnRun(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const {
    if (x1 == x2) {
        auto column = nodesByColumn_.find(x1);
        if (column == nodesByColumn_.end() || y1 == y2) return false;
        auto above = column->second.upper_bound(std::min(y1, y2));
        return above != column->second.end() && *above < std::max(y1, y2);
    }
    if (y1 != y2) return false;
    auto row = nodesByRow_.find(y1);
    if (row == nodesByRow_.end()) return false;
    auto right = row->second.upper_bound(std::min(x1, x2));
    return right != row->second.end() && *right < std::max(x1, x2);
}

bool CRowIndex::NodeAt(int32_t x, int32_t y, const CNode* except) const {
    auto at = nodesAt_.find({x, y});
    if (at == nodesAt_.end()) return false;
    return std::any_of(at->second.begin(), at->second.end(),
                       [except](const CNode* node) { return node != except; });
}

// Ends that belong to `own` do not count, since lines may meet at their common node.
bool CRowIndex::LineEndAt(int32_t x, int32_t y, const CNode* own, const CLine* except) const {
    auto at = lineEnds_.find({x, y});
    if (at == lineEnds_.end()) return false;
    return std::any_of(at->second.begin(), at->second.end(), [&](const auto& end) {
        return end.first != except && end.second != own;
    });
}

// Stores the position as it is now; a later change of the node's x or y is not followed.
void CRowIndex::Placed(const CNode& node) {
    RaiseLowest(node.x, node.y);
    nodesByRow_[node.y].insert(node.x);
    nodesByColumn_[node.x].insert(node.y);
    nodesAt_[{node.x, node.y}].push_back(&node);
}

void CRowIndex::Positioned(const CLine& line) {
    if (!CRowItems::Counts(line)) return;
    // Keyed by the left end, and done before the HasRun test, so a line without a run still pushes
    // the free row down.
    RaiseLowest(CRowItems::RunLow(line), line.y);
    if (!CRowItems::HasRun(line)) return;
    int32_t low = CRowItems::RunLow(line);
    int32_t high = CRowItems::RunHigh(line);
    runLines_[line.y].push_back(&line);
    lineEnds_[{CRowItems::TailX(line), line.y}].emplace_back(&line, line.EffectiveFrom());
    lineEnds_[{CRowItems::HeadX(line), line.y}].emplace_back(&line, line.EffectiveTo());
    // Merge into the row's union; runs that only touch may merge too, since an open query
    // of positive length cannot fall between them.
    auto& row = runs_[line.y];
    // Starts at the interval before `low` if that reaches it, then swallows what begins up to
    // `high`. Adding 8 to 20 to the runs 0 to 10 and 20 to 30 leaves one run, 0 to 30, so the
    // intervals stay disjoint.
    auto it = row.upper_bound(low);
    if (it != row.begin()) {
        auto before = std::prev(it);
        if (before->second >= low) it = before;
    }
    while (it != row.end() && it->first <= high) {
        low = std::min(low, it->first);
        high = std::max(high, it->second);
        it = row.erase(it);
    }
    row.emplace(low, high);
}

}  // namespace tarnevo
