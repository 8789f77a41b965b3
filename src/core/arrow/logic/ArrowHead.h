#pragma once

#include <vector>

#include "arrow/logic/LinePath.h"

namespace tarnevo {

// The filled triangle at the head of a line: its tip at the run's end, pointing along the run.
class CArrowHead {
public:
    // Tip, then the two corners of the base. A run without length points right.
    static std::vector<CPoint> Triangle(const CRun& lastRun, int length, int halfWidth);
    // A work line drawn w wide: 6w long, floor(3w / 2) half-wide.
    static std::vector<CPoint> ForWorkLine(const CRun& lastRun, int penWidth);
    // A relation line: 6 long, 1 half-wide.
    static std::vector<CPoint> ForRelationLine(const CRun& lastRun);
};

}  // namespace tarnevo
