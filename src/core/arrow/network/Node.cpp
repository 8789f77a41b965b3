/*
 * Stores a node's own fields and joins lines to it from both sides: the line receives the node and
 * its index, and the node's list receives the line. Linking copies `index` into the line, so a
 * node needs its final position before lines are added. Unlinking undoes both sides and sets the
 * line's stored index back to -1.
 */
#include "arrow/network/Node.h"

#include <algorithm>

#include "arrow/network/Line.h"
#include "model/archive/StoredWords.h"
#include "model/archive/Archive.h"

namespace tarnevo {

CNode::CNode() = default;

void CNode::Serialize(CArchive& ar) {
    version = kVersion;
    ar.Version(version, {kVersion}, "CNode");
    ar.Int32(number);
    ar.DateTime(date);
    ar.Int32(staggerSlot);
    ar.DateTime(reservedDate);
    ar.Int32(column);
    ar.Int32(row);
    StoredPosition(ar, index);
    ar.Int32(inner);
    ar.Int32(x);
    ar.Int32(y);
    ar.Int32(placed);
    ar.Int32(reserved);
    ar.Int32(critical);
}

// An unchanged row returns early, so `y` keeps its value even when `layerDistance` differs from
// before.
void CNode::SetRow(int32_t newRow, int32_t layerDistance) {
    if (newRow == row) return;
    row = newRow;
    y = newRow * layerDistance;
}

void CNode::AddInLine(CLine& line) {
    // The line's end is set even when its id is already listed; only the second list entry is
    // skipped.
    line.toNode = this;
    line.toIndex = index;
    if (!Lists(inLines, line.id)) inLines.push_back(&line);
}

void CNode::AddOutLine(CLine& line) {
    line.fromNode = this;
    line.fromIndex = index;
    if (!Lists(outLines, line.id)) outLines.push_back(&line);
}

void CNode::RemoveOutLine(int32_t lineId) {
    if (CLine* line = Unlist(outLines, lineId)) {
        line->fromNode = nullptr;
        line->fromIndex = -1;
    }
}

void CNode::RemoveInLine(int32_t lineId) {
    if (CLine* line = Unlist(inLines, lineId)) {
        line->toNode = nullptr;
        line->toIndex = -1;
    }
}

bool CNode::Lists(const std::vector<CLine*>& lines, int32_t lineId) {
    return std::any_of(lines.begin(), lines.end(),
                       [lineId](const CLine* l) { return l->id == lineId; });
}

CLine* CNode::Unlist(std::vector<CLine*>& lines, int32_t lineId) {
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        if ((*it)->id != lineId) continue;
        CLine* line = *it;
        // A reverse iterator's base lies one past its element, so for a match at position 2 this
        // erases position 2.
        lines.erase(std::next(it).base());
        return line;
    }
    return nullptr;
}

}  // namespace tarnevo
