#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "arrow/rows/RowArea.h"

namespace tarnevo {

class CBaseProject;
class CNode;

// The area tests answered from an index of the placed items, by row and by x, so that laying
// out a whole network costs O(n log n) instead of a scan per question. Items are only added or
// moved down by inserted rows; x never changes while the index lives. Inserted rows are
// followed only while every item stands on its row (y = row × layer distance, or −1 for a
// vertical line), which `Aligned` tells.
class CRowIndex : public CRowArea {
public:
    CRowIndex(const CBaseProject& network, int32_t layerDistance);

    static bool Aligned(const CBaseProject& network, int32_t layerDistance);

    int32_t FreeRowBelow(int32_t x) const override;
    bool RunBlocked(int32_t x1, int32_t x2, int32_t y, const CLine* except) const override;
    bool NodeOnRun(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const override;
    bool NodeAt(int32_t x, int32_t y, const CNode* except) const override;
    bool LineEndAt(int32_t x, int32_t y, const CNode* own, const CLine* except) const override;
    bool AreaOccupied(const CRowRect& rect, const CLine* exceptLine, const CNode* exceptNode,
                      const CNode* exceptOther) const override;

    void Placed(const CNode& node) override;
    void Positioned(const CLine& line) override;
    void Removed(const CLine& line) override;
    void RowsInserted(int32_t fromY, int32_t shift) override;

private:
    // Orders nodes by their live y: rows inserted below a point move every node there alike,
    // so the order holds without touching the set.
    struct ByY {
        using is_transparent = void;
        bool operator()(const CNode* a, const CNode* b) const;
        bool operator()(const CNode* a, int32_t y) const;
        bool operator()(int32_t y, const CNode* b) const;
    };

    // Lowest y among items keyed at or left of an x: a prefix maximum over the sorted xs.
    void RaiseLowest(int32_t x, int32_t y);
    // Adds a run to the union of its row.
    void Unite(int32_t y, int32_t low, int32_t high);

    int32_t layerDistance_;
    std::vector<int32_t> xs_;
    std::vector<int32_t> lowest_;  // Fenwick tree of maxima over xs_
    // Per y, the union of the line runs there as disjoint open intervals (low -> high).
    std::map<int32_t, std::map<int32_t, int32_t>> runs_;
    // Every line at a y that the union cannot answer for alone: `except` must be skipped.
    std::map<int32_t, std::vector<const CLine*>> runLines_;
    std::map<int32_t, std::multimap<int32_t, const CNode*>> nodesByRow_;  // y -> x -> node
    std::map<int32_t, std::multiset<const CNode*, ByY>> nodesByColumn_;  // x -> nodes
    // y -> x -> a line with an end of its run there, and the node at that end.
    std::map<int32_t, std::multimap<int32_t, std::pair<const CLine*, const CNode*>>> lineEnds_;
};

}  // namespace tarnevo
