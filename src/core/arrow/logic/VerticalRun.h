#pragma once

#include <vector>

#include "arrow/logic/RunObstacles.h"
#include "platform/Geometry.h"

namespace tarnevo {

// One piece of a vertical run: a straight segment, or an arc (counter-clockwise on `box` from
// the ray through `from` to the ray through `to`, as Canvas::DrawArc draws it).
struct CRunPiece {
    bool arc = false;
    CPoint from;
    CPoint to;
    CRect box;
};

// Cuts a vertical run into pieces, top to bottom, so that it hops over the horizontal runs it
// crosses and arcs round the nodes it passes instead of running through them.
class CVerticalRun {
public:
    static constexpr int kHopHalfWidth = 4;
    static constexpr int kHopHalfHeight = 6;
    static constexpr int kHopGap = 5;     // the straight part stops this far above a crossing
    static constexpr int kNodeMargin = 3;  // the arc keeps this far from the ellipse

    // `obstacles` sorted by y (as CRunObstacles::Collect gives them).
    static std::vector<CRunPiece> Pieces(CPoint a, CPoint b,
                                         const std::vector<CObstacle>& obstacles);
};

}  // namespace tarnevo
