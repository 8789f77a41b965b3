#pragma once

#include <vector>

namespace tarnevo {

class CLine;
class CNode;

// Whether two nodes of a double-code network may become one without a typed or lagged line
// gaining works it does not relate. Such a line names the works at its node directly, unlike
// a plain line, which reaches on through other plain lines; merged literally, a node's SS line
// would also start from every work that merely shares the node. `skipped` are lines that
// match pairwise between the two nodes and merge with them.
bool MergeKeepsTypedLines(const CNode& a, const CNode& b, const std::vector<CLine*>& skipped = {});

}  // namespace tarnevo
