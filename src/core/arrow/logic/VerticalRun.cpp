/*
 * Cuts a vertical run into straight segments and arcs in one downward pass. `at` holds the y
 * reached so far: each accepted obstacle adds the straight part above it, then its arc, and moves
 * `at` to the arc's lower end. The pass relies on the obstacles being sorted by y.
 */
#include "arrow/logic/VerticalRun.h"

#include <algorithm>

namespace tarnevo {

std::vector<CRunPiece> CVerticalRun::Pieces(CPoint a, CPoint b,
                                            const std::vector<CObstacle>& obstacles) {
    const int x = a.x;
    const int top = std::min(a.y, b.y);
    const int bottom = std::max(a.y, b.y);
    std::vector<CRunPiece> pieces;
    int at = top;
    const auto straightTo = [&](int y) {
        if (y > at) pieces.push_back(CRunPiece{false, {x, at}, {x, y}, CRect{}});
    };
    for (const CObstacle& o : obstacles) {
        if (o.node) {
            const CRect box = o.box.Inflated(kNodeMargin, kNodeMargin);
            // An obstacle that an earlier arc or hop already passed is left alone.
            if (box.top < at) continue;
            straightTo(box.top);
            // The arc takes the side of the node the run is on: with the centre at x 50, a run at
            // 45 or 50 bends left and one at 55 bends right.
            const int centreX = (box.left + box.right) / 2;
            // Counter-clockwise runs top -> left -> bottom, and bottom -> right -> top.
            if (x <= centreX)
                pieces.push_back(CRunPiece{true, {x, box.top}, {x, box.bottom}, box});
            else
                pieces.push_back(CRunPiece{true, {x, box.bottom}, {x, box.top}, box});
            at = box.bottom;
        } else {
            if (o.y - kHopHalfHeight < at) continue;
            // For a crossing at y 100 the straight part ends at 95, the hop spans 94 to 106, and
            // the next piece starts at 106.
            straightTo(o.y - kHopGap);
            const CRect box{x - kHopHalfWidth, o.y - kHopHalfHeight, x + kHopHalfWidth,
                            o.y + kHopHalfHeight};
            pieces.push_back(
                CRunPiece{true, {x, o.y - kHopHalfHeight}, {x, o.y + kHopHalfHeight}, box});
            at = o.y + kHopHalfHeight;
        }
    }
    straightTo(bottom);
    return pieces;
}

}  // namespace tarnevo
