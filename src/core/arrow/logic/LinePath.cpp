/*
 * Splits a line path into its drawable runs, finds the run that carries the arrow head, and boxes
 * the whole path.
 */
#include "arrow/logic/LinePath.h"

#include <algorithm>

namespace tarnevo {

std::vector<CRun> CLinePath::Runs() const {
    std::vector<CRun> runs;
    if (single) {
        if (p1 != p2) runs.push_back({p1, p2});
        return runs;
    }
    // When the row is level with the tail, p1 equals p3 and that run drops out; the head side
    // behaves likewise.
    for (const CRun run : {CRun{p1, p3}, CRun{p3, p4}, CRun{p4, p2}})
        if (run.from != run.to) runs.push_back(run);
    return runs;
}

CRun CLinePath::LastRun() const {
    if (single) return {p1, p2};
    if (p4 != p2) return {p4, p2};
    if (p3 != p4) return {p3, p4};
    return {p1, p3};
}

CRect CLinePath::Bounds() const {
    const int left = std::min({p1.x, p2.x, p3.x, p4.x});
    const int right = std::max({p1.x, p2.x, p3.x, p4.x});
    const int top = std::min({p1.y, p2.y, p3.y, p4.y});
    const int bottom = std::max({p1.y, p2.y, p3.y, p4.y});
    // The added 1 makes right and bottom exclusive, so a flat or upright path still has a box with
    // an area.
    return CRect{left, top, right + 1, bottom + 1};
}

}  // namespace tarnevo
