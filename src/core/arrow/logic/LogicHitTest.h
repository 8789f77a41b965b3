#pragma once

#include "arrow/logic/ArrowHit.h"
#include "platform/Geometry.h"

namespace tarnevo {

class CLogicDiagram;

// What lies at a point of the logic diagram (view coordinates), read from the same layout
// that painting uses. Lines come first in list order: the first work line near the point ends
// the search; relation lines near it collect their relations. Then nodes, junctions excluded.
class CLogicHitTest {
public:
    static constexpr int kNear = 3;
    static constexpr int kDragHalfHeight = 4;

    static CArrowHit At(const CLogicDiagram& diagram, CPoint point);

    // The distance from a point to an axis-parallel segment is at most kNear.
    static bool Near(CPoint point, CPoint a, CPoint b);
};

}  // namespace tarnevo
