#pragma once

#include "arrow/Line.h"
#include "arrow/RelatLine.h"
#include "arrow/WorkLine.h"

namespace tarnevo {

class CBaseProject;
class CNode;
class CWork;

// Which kind a line of the double-code network is.
inline CWorkLine* AsWorkLine(CLine* line) { return dynamic_cast<CWorkLine*>(line); }
inline const CWorkLine* AsWorkLine(const CLine* line) {
    return dynamic_cast<const CWorkLine*>(line);
}
inline CRelatLine* AsRelatLine(CLine* line) { return dynamic_cast<CRelatLine*>(line); }
inline const CRelatLine* AsRelatLine(const CLine* line) {
    return dynamic_cast<const CRelatLine*>(line);
}

// A relation line that two works could express by sharing a node: finish-to-start, no lag.
bool IsPlain(const CLine& line);

// The work's own line in its network; null when the work has none.
CWorkLine* LineOf(const CWork& work);
// The work a work line stands for, found by code in the line's network.
CWork* WorkOf(const CWorkLine& line);

}  // namespace tarnevo
