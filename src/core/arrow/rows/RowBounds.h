#pragma once

#include <cstdint>

namespace tarnevo {

class CBaseProject;
class CMainProject;

// The rows and coordinates an arrow network read from a file may hold. The row tests multiply
// rows by the layer distance and step from one row to the next between two nodes: rows bounded
// by the plan's number of nodes and lines keep every product in 32 bits and every such walk
// within the size of the plan, whatever a damaged file says.
class CRowBounds {
public:
    // Rows a plan never needs: one per node and line of every network, twice, plus blank rows
    // a planner may have inserted.
    static constexpr int64_t kSpareRows = 10'000;
    static constexpr int32_t kMaxRows = 4'000'000;

    explicit CRowBounds(const CMainProject& plan);

    int32_t MaxRow() const { return maxRow_; }
    // Every node's and line's row, y and x of `network` lies within the bounds.
    bool Hold(const CBaseProject& network) const;

private:
    int32_t maxRow_;
};

}  // namespace tarnevo
