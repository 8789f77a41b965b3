#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "arrow/RowArea.h"

namespace tarnevo {

class CBaseProject;

// The area tests answered from an index of the placed items, by row and by x, so that laying
// out a whole network costs O(n log n) instead of a scan per question. Items are only ever
// added (re-layout places each node and line once); x never changes while the index lives.
class CRowIndex : public CRowArea {
public:
    CRowIndex(const CBaseProject& network, int32_t layerDistance);

    int32_t FreeRowBelow(int32_t x) const override;
    bool RunBlocked(int32_t x1, int32_t x2, int32_t y, const CLine* except) const override;
    bool NodeOnRun(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const override;
    bool NodeAt(int32_t x, int32_t y, const CNode* except) const override;
    bool LineEndAt(int32_t x, int32_t y, const CNode* own, const CLine* except) const override;

    void Placed(const CNode& node) override;
    void Positioned(const CLine& line) override;

private:
    using Point = std::pair<int32_t, int32_t>;  // x, y

    // Lowest y among items keyed at or left of an x: a prefix maximum over the sorted xs.
    void RaiseLowest(int32_t x, int32_t y);

    int32_t layerDistance_;
    std::vector<int32_t> xs_;
    std::vector<int32_t> lowest_;  // Fenwick tree of maxima over xs_
    // Per y, the union of the line runs there as disjoint open intervals (low -> high).
    std::map<int32_t, std::map<int32_t, int32_t>> runs_;
    // Every line at a y that the union cannot answer for alone: `except` must be skipped.
    std::map<int32_t, std::vector<const CLine*>> runLines_;
    std::map<int32_t, std::multiset<int32_t>> nodesByRow_;     // y -> node xs
    std::map<int32_t, std::multiset<int32_t>> nodesByColumn_;  // x -> node ys
    std::map<Point, std::vector<const CNode*>> nodesAt_;
    std::map<Point, std::vector<std::pair<const CLine*, const CNode*>>> lineEnds_;
};

}  // namespace tarnevo
