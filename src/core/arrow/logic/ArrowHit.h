#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Span.h"
#include "platform/Geometry.h"

namespace tarnevo {

class CLine;
class CNode;
class CWork;

// What lies under a point of an arrow diagram; the numbers are the hit kinds the editing
// states test.
enum class EArrowHitKind : int32_t {
    LineStart = 3,
    LineEnd = 4,
    LineMiddle = 5,
    Node = 6,
    Relation = 7,
    Nothing = 8,
};

// One relation of a relation line under the point.
struct CRelationHit {
    std::string predCode;
    std::string succCode;
    const CWork* predecessor = nullptr;  // null when the code names no work
    const CWork* successor = nullptr;
    int32_t type = 0;  // 0 FS, 1 FF, 2 SF, 3 SS
    CSpan lag;
};

// The result of a hit test. The pointers refer into the model as it stood when the test ran
// and are valid until the next change of the plan.
struct CArrowHit {
    EArrowHitKind kind = EArrowHitKind::Nothing;
    const CLine* line = nullptr;  // the work line (kinds 3-5) or first relation line (7)
    const CWork* work = nullptr;  // the work of a work line (kinds 3-5)
    const CNode* node = nullptr;  // kind 6
    CPoint centre;                // the node's centre (kind 6)
    CRect rect;                   // drag rectangle of a work line (kinds 3-5)
    std::vector<CRelationHit> relations;  // every relation of every relation line hit

    bool IsWorkLine() const {
        return kind == EArrowHitKind::LineStart || kind == EArrowHitKind::LineEnd ||
               kind == EArrowHitKind::LineMiddle;
    }
};

}  // namespace tarnevo
