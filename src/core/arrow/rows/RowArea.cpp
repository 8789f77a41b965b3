/*
 * Joins the single area tests into one answer for a whole run: a vertical line skips the overlap
 * test but not the others, and a line missing an end counts as free.
 */
#include "arrow/rows/RowArea.h"

#include "arrow/network/Line.h"
#include "arrow/network/Node.h"

namespace tarnevo {

bool CRowArea::RunTaken(const CLine& line, int32_t y) const {
    const CNode* tail = line.fromNode;
    const CNode* head = line.toNode;
    if (!tail || !head) return false;
    const int32_t x1 = tail->x;
    const int32_t x2 = head->x;
    return (x1 != x2 && RunBlocked(x1, x2, y, &line)) || NodeOnRun(x1, y, x2, y) ||
           NodeAt(x1, y, tail) || NodeAt(x2, y, head) || LineEndAt(x1, y, tail, &line) ||
           LineEndAt(x2, y, head, &line);
}

}  // namespace tarnevo
