#pragma once

#include "arrow/network/Line.h"
#include "arrow/network/RelatLine.h"
#include "arrow/network/WorkLine.h"

namespace tarnevo {

class CBaseProject;
class CNode;
class CWork;

// Which kind a line of the double-code network is.
inline CWorkLine* AsWorkLine(CLine* line) { return line ? line->AsWorkLine() : nullptr; }
inline const CWorkLine* AsWorkLine(const CLine* line) {
    return line ? line->AsWorkLine() : nullptr;
}
inline CRelatLine* AsRelatLine(CLine* line) { return line ? line->AsRelatLine() : nullptr; }
inline const CRelatLine* AsRelatLine(const CLine* line) {
    return line ? line->AsRelatLine() : nullptr;
}

// A relation line that two works could express by sharing a node: finish-to-start, no lag.
bool IsPlain(const CLine& line);

// The work's own line in its network; null when the work has none.
CWorkLine* LineOf(const CWork& work);
// The work a work line stands for.
CWork* WorkOf(const CWorkLine& line);
// The predecessor work that a relation record names, in `network`.
CWork* PredecessorOf(const CRelatRec& record, const CBaseProject& network);

}  // namespace tarnevo
