/*
 * Answers the layout's area questions from sorted maps keyed by y and x, plus a Fenwick tree for
 * the lowest item left of an x. The constructor collects the x values first, then feeds the items
 * already standing through the same Placed and Positioned calls that later report new ones. The
 * keys are copies of y, so a line must be taken out before its y changes, and inserted rows must
 * be reported once the items themselves have moved. Questions change nothing.
 */
#include "arrow/rows/RowIndex.h"

#include <algorithm>

#include <climits>

#include "arrow/network/Line.h"
#include "arrow/network/Node.h"
#include "arrow/rows/RowItems.h"

namespace tarnevo {

namespace {

// Kept apart from real values so that RowsInserted does not shift an empty entry.
constexpr int32_t kNone = INT32_MIN;  // no item at or left of an x yet

// Moves every key at or above `from` down by `shift`; the order of the keys is kept.
template <class Map>
void ShiftKeys(Map& map, int32_t from, int32_t shift) {
    // All keys are taken out before one goes back. With keys 100 and 200 and a shift of 100,
    // moving 100 first would meet the 200 still in the map, and the insert would be refused.
    std::vector<typename Map::node_type> moved;
    for (auto it = map.lower_bound(from); it != map.end();) moved.push_back(map.extract(it++));
    for (auto& node : moved) {
        node.key() += shift;
        map.insert(std::move(node));
    }
}

}  // namespace

// The overloads taking a bare y let NodeOnRun search a column without building a node.
bool CRowIndex::ByY::operator()(const CNode* a, const CNode* b) const { return a->y < b->y; }
bool CRowIndex::ByY::operator()(const CNode* a, int32_t y) const { return a->y < y; }
bool CRowIndex::ByY::operator()(int32_t y, const CNode* b) const { return y < b->y; }

// The visitor cannot stop the walk, so a flag gathers the verdict over all items. Items that do
// not count are ignored, whatever their y.
bool CRowIndex::Aligned(const CBaseProject& network, int32_t layerDistance) {
    bool aligned = true;
    CRowItems::ForEachNode(network, [&](CNode& node) {
        if (CRowItems::Counts(node) && node.y != node.row * layerDistance) aligned = false;
    });
    CRowItems::ForEachLine(network, [&](CLine& line) {
        if (CRowItems::Counts(line) && line.y != -1 && line.y != line.row * layerDistance)
            aligned = false;
    });
    return aligned;
}

CRowIndex::CRowIndex(const CBaseProject& network, int32_t layerDistance)
    : layerDistance_(layerDistance) {
    // Nodes not yet placed give their x as well, since a later Placed needs a slot for it in the
    // tree.
    CRowItems::ForEachNode(network, [this](CNode& node) { xs_.push_back(node.x); });
    CRowItems::ForEachLine(network, [this](CLine& line) {
        if (line.EffectiveFrom()) xs_.push_back(line.EffectiveFrom()->x);
        if (line.EffectiveTo()) xs_.push_back(line.EffectiveTo()->x);
    });
    std::sort(xs_.begin(), xs_.end());
    xs_.erase(std::unique(xs_.begin(), xs_.end()), xs_.end());
    // The tree counts from 1, hence the extra entry; index 0 stays unused.
    lowest_.assign(xs_.size() + 1, kNone);
    CRowItems::ForEachNode(network, [this](CNode& node) {
        if (CRowItems::Counts(node)) Placed(node);
    });
    CRowItems::ForEachLine(network, [this](CLine& line) {
        if (CRowItems::Counts(line)) Positioned(line);
    });
}

void CRowIndex::RaiseLowest(int32_t x, int32_t y) {
    auto at = std::lower_bound(xs_.begin(), xs_.end(), x);
    // Every x met is collected up front; one that is not cannot be answered for.
    if (at == xs_.end() || *at != x) return;
    // Adding the lowest set bit leads to the next entry whose range covers this one. With four xs,
    // raising the third touches entries 3 and 4.
    for (size_t i = static_cast<size_t>(at - xs_.begin()) + 1; i < lowest_.size(); i += i & -i)
        lowest_[i] = std::max(lowest_[i], y);
}

int32_t CRowIndex::FreeRowBelow(int32_t x) const {
    // Starting at 0 hides both kNone and the -1 of vertical lines, so with nothing to the left the
    // answer is row 1.
    int32_t lowest = 0;
    // The upper bound equals the number of xs at or left of x. For xs 0, 10, 20, 30 and x = 25
    // that is 3: entry 3 covers the third x and entry 2 the first two.
    for (size_t i = static_cast<size_t>(std::upper_bound(xs_.begin(), xs_.end(), x) - xs_.begin());
         i > 0; i -= i & -i)
        lowest = std::max(lowest, lowest_[i]);
    return lowest + layerDistance_;
}

bool CRowIndex::RunBlocked(int32_t x1, int32_t x2, int32_t y, const CLine* except) const {
    const int32_t low = std::min(x1, x2);
    const int32_t high = std::max(x1, x2);
    // A run without length blocks nothing and is not blocked.
    if (low == high) return false;
    // Only an excepted line on this very row is part of its union; on another row the faster path
    // below still holds.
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
    if (it == row->second.begin()) return false;
    --it;
    // Touching is not blocking: with runs 0 to 10 and 20 to 30, a query from 10 to 20 steps back
    // to the first, whose end 10 is not beyond 10.
    return it->second > low;
}

bool CRowIndex::NodeOnRun(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const {
    if (x1 == x2) {
        auto column = nodesByColumn_.find(x1);
        if (column == nodesByColumn_.end() || y1 == y2) return false;
        // The search starts past the smaller y and stops before the larger, so nodes at the two
        // ends of the run do not count.
        auto above = column->second.upper_bound(std::min(y1, y2));
        return above != column->second.end() && (*above)->y < std::max(y1, y2);
    }
    if (y1 != y2) return false;
    auto row = nodesByRow_.find(y1);
    if (row == nodesByRow_.end()) return false;
    auto right = row->second.upper_bound(std::min(x1, x2));
    return right != row->second.end() && right->first < std::max(x1, x2);
}

bool CRowIndex::NodeAt(int32_t x, int32_t y, const CNode* except) const {
    auto row = nodesByRow_.find(y);
    if (row == nodesByRow_.end()) return false;
    auto [first, last] = row->second.equal_range(x);
    return std::any_of(first, last, [except](const auto& at) { return at.second != except; });
}

// A line that ends at `own` is a neighbour sharing that node, not an obstacle; a different node at
// the same point makes the end foreign.
bool CRowIndex::LineEndAt(int32_t x, int32_t y, const CNode* own, const CLine* except) const {
    auto row = lineEnds_.find(y);
    if (row == lineEnds_.end()) return false;
    auto [first, last] = row->second.equal_range(x);
    return std::any_of(first, last, [&](const auto& at) {
        return at.second.first != except && at.second.second != own;
    });
}

// The node's x and y must be final here, and a node is to be reported once: a second call would
// add it to both maps again.
void CRowIndex::Placed(const CNode& node) {
    RaiseLowest(node.x, node.y);
    nodesByRow_[node.y].emplace(node.x, &node);
    nodesByColumn_[node.x].insert(&node);
}

// Nodes in a column need no work, as their order reads the y that the caller has already moved.
// Vertical lines keep their -1, which lies above an inserted row.
void CRowIndex::RowsInserted(int32_t fromY, int32_t shift) {
    // A prefix maximum moves with the items it stands for, as the shift keeps their order.
    for (int32_t& lowest : lowest_)
        if (lowest != kNone && lowest >= fromY) lowest += shift;
    ShiftKeys(runs_, fromY, shift);
    ShiftKeys(runLines_, fromY, shift);
    ShiftKeys(nodesByRow_, fromY, shift);
    ShiftKeys(lineEnds_, fromY, shift);
}

void CRowIndex::Positioned(const CLine& line) {
    if (!CRowItems::Counts(line)) return;
    // Done before the run test, because a line whose ends share an x still occupies its row for
    // FreeRowBelow.
    RaiseLowest(CRowItems::RunLow(line), line.y);
    if (!CRowItems::HasRun(line)) return;
    int32_t low = CRowItems::RunLow(line);
    int32_t high = CRowItems::RunHigh(line);
    runLines_[line.y].push_back(&line);
    auto& ends = lineEnds_[line.y];
    ends.emplace(CRowItems::TailX(line), std::make_pair(&line, line.EffectiveFrom()));
    ends.emplace(CRowItems::HeadX(line), std::make_pair(&line, line.EffectiveTo()));
    Unite(line.y, low, high);
}

// Adding 5 to 20 to the intervals 0 to 10 and 20 to 30 starts at the first, as it reaches past 5,
// swallows both and leaves 0 to 30. The intervals stay disjoint, which RunBlocked relies on.
void CRowIndex::Unite(int32_t y, int32_t low, int32_t high) {
    // Runs that only touch may merge too, since an open query of positive length cannot fall
    // between them.
    auto& row = runs_[y];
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

// Call this while the line still has the y and ends it was reported with, since they are the keys
// it is found by. A line that was not reported is ignored.
void CRowIndex::Removed(const CLine& line) {
    if (!CRowItems::Counts(line) || !CRowItems::HasRun(line)) return;
    auto lines = runLines_.find(line.y);
    if (lines == runLines_.end()) return;
    auto& atRow = lines->second;
    auto found = std::find(atRow.begin(), atRow.end(), &line);
    if (found == atRow.end()) return;
    atRow.erase(found);
    if (auto ends = lineEnds_.find(line.y); ends != lineEnds_.end()) {
        for (int32_t x : {CRowItems::TailX(line), CRowItems::HeadX(line)}) {
            auto [first, last] = ends->second.equal_range(x);
            for (auto it = first; it != last; ++it) {
                if (it->second.first != &line) continue;
                ends->second.erase(it);
                // The erased iterator is no longer valid, and the line has a single entry at each
                // of its two different x.
                break;
            }
        }
    }
    // A union cannot give a run back: the row's is built again from the lines left there.
    runs_.erase(line.y);
    for (const CLine* other : atRow) Unite(line.y, CRowItems::RunLow(*other), CRowItems::RunHigh(*other));
}

// Left and top belong to the rectangle, right and bottom do not. The caller passes ordered edges.
bool CRowIndex::AreaOccupied(const CRowRect& rect, const CLine* exceptLine,
                             const CNode* exceptNode, const CNode* exceptOther) const {
    for (auto row = nodesByRow_.lower_bound(rect.top);
         row != nodesByRow_.end() && row->first < rect.bottom; ++row) {
        for (auto at = row->second.lower_bound(rect.left);
             at != row->second.end() && at->first < rect.right; ++at)
            if (at->second != exceptNode && at->second != exceptOther) return true;
    }
    // A run stands 2 above and below its y, so rows just outside the rectangle count too.
    for (auto row = runLines_.upper_bound(rect.top - 2);
         row != runLines_.end() && row->first < rect.bottom + 2; ++row) {
        for (const CLine* line : row->second) {
            if (line == exceptLine) continue;
            // A run is shortened by 2 at both ends, so one of length 4 or less occupies nothing.
            if (std::max(rect.left, CRowItems::RunLow(*line) + 2) <
                std::min(rect.right, CRowItems::RunHigh(*line) - 2))
                return true;
        }
    }
    return false;
}

}  // namespace tarnevo
