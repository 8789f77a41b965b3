#pragma once

#include <vector>

namespace tarnevo {

class CNode;

// Merges the nodes of a double-code network wherever a dummy line can be spared, applying the
// merge rules to every node in list order, pass after pass, until a pass changes nothing.
// Merged nodes are marked `deleted` and spared lines `removed`; the records of spared relation
// lines move to the line that now carries their relations. Nodes with `inner` = 0 are fixed.
// Each node's `index` must be its position in `nodes`.
class CNetworkSimplifier {
public:
    explicit CNetworkSimplifier(const std::vector<CNode*>& nodes) : nodes_(nodes) {}

    void SimplifyNetwork();

private:
    // Each returns whether it applies to `s`; `changed_` tells whether it changed anything.
    bool RuleA(CNode& s);
    bool RuleB(CNode& s);
    bool RuleC(CNode& s);
    bool RuleD(CNode& s);
    bool RuleE(CNode& s);

    const std::vector<CNode*>& nodes_;
    bool changed_ = false;
};

}  // namespace tarnevo
