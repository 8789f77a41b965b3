#pragma once

#include "arrow/logic/LinePath.h"

namespace tarnevo {

// The paths of work lines and relation lines between two node centres, shared by both arrow
// diagrams. `y` is the line's row y; hr and vr the node radii.
class CLineGeometry {
public:
    // A work line leaves its tail on the right half of the ellipse (or its right edge when level
    // with the row) and reaches its head mirrored. Both ends at one x (a zero-duration work)
    // give one vertical run between the ellipses, as for a relation line. A line without a row
    // (y < 0) between two x runs level with its tail.
    static CLinePath WorkLine(CPoint tail, CPoint head, int y, int hr, int vr);
    // A relation line moves its ends only vertically, by vr, where its row lies above or below
    // the node, and by hr where it is level.
    static CLinePath RelationLine(CPoint tail, CPoint head, int y, int hr, int vr);

private:
    static CLinePath Single(CPoint tail, CPoint head, int vr);
};

}  // namespace tarnevo
