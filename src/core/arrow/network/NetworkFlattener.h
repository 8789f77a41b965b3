#pragma once

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "arrow/network/JoinNode.h"

namespace tarnevo {

class CBaseProject;
class CLine;
class CNode;

// The flattened network that both arrow diagrams draw: the main network's nodes and lines with
// every expanded sub-project work replaced by its inner network, joined to the outer network
// through junctions so that no network itself is changed.
class CNetworkFlattener {
public:
    CNetworkFlattener(std::vector<CNode*>& nodes, std::vector<CLine*>& lines,
                      std::vector<std::unique_ptr<CJoinNode>>& joinNodes)
        : nodes_(nodes), lines_(lines), joinNodes_(joinNodes) {}

    // Rebuilds the lists from `main`; old junctions are deleted first.
    void FlattenNetwork(CBaseProject& main);

private:
    void FlattenInto(CBaseProject& network, bool inner);
    // Puts a junction in the place of `node` at a sub-project work's tail (or head), joining
    // the lines of the inner network's start (or end) node.
    void JoinTail(CLine& work, CNode& innerStart);
    void JoinHead(CLine& work, CNode& innerEnd);
    CJoinNode& ReplaceByJunction(CNode& node);

    std::vector<CNode*>& nodes_;
    std::vector<CLine*>& lines_;
    std::vector<std::unique_ptr<CJoinNode>>& joinNodes_;
    std::unordered_map<const CNode*, size_t> position_;
    std::unordered_set<const CLine*> dropped_;
};

}  // namespace tarnevo
