/*
 * Builds one flat list of nodes and one of lines by walking the main network and, depth first, the
 * expanded sub-projects. Where such a work stood, a junction takes the outer node's place in the
 * node list and gathers the outer and inner lines that meet there. In the networks only the lines'
 * `joinFrom` and `joinTo` change, so these are reset first, in collapsed sub-projects too. The
 * replaced work lines are collected in `dropped_` and taken out once at the end.
 */
#include "arrow/network/NetworkFlattener.h"

#include <algorithm>

#include "arrow/network/WorkLines.h"
#include "model/ChildProject.h"

namespace tarnevo {

namespace {

// Junction references of every line of every network, expanded or not, go with the junctions.
void ClearJunctionReferences(CBaseProject& network) {
    for (auto& line : network.lines) {
        line->joinFrom = nullptr;
        line->joinTo = nullptr;
    }
    for (auto& [code, work] : network.workMap)
        if (CChildProject* child = work->AsChildProject()) ClearJunctionReferences(child->network);
}

CNode* FirstStartNode(const CBaseProject& network) {
    for (const auto& node : network.nodes)
        if (node->inLines.empty()) return node.get();
    return nullptr;
}

CNode* FirstEndNode(const CBaseProject& network) {
    for (const auto& node : network.nodes)
        if (node->outLines.empty()) return node.get();
    return nullptr;
}

}  // namespace

void CNetworkFlattener::FlattenNetwork(CBaseProject& main) {
    ClearJunctionReferences(main);
    joinNodes_.clear();
    nodes_.clear();
    lines_.clear();
    position_.clear();
    dropped_.clear();
    FlattenInto(main, false);
    if (!dropped_.empty())
        std::erase_if(lines_, [this](const CLine* l) { return dropped_.count(l) > 0; });
}

void CNetworkFlattener::FlattenInto(CBaseProject& network, bool inner) {
    // An inner network's own start and end node are where it joins its parent.
    const CNode* ownStart = inner ? FirstStartNode(network) : nullptr;
    const CNode* ownEnd = inner ? FirstEndNode(network) : nullptr;
    for (auto& node : network.nodes) {
        if (node.get() == ownStart || node.get() == ownEnd) continue;
        // `position_` stays empty until the first junction is made, which then indexes all nodes
        // listed so far; from there on each new node has to be entered here.
        if (!position_.empty()) position_[node.get()] = nodes_.size();
        nodes_.push_back(node.get());
    }
    for (auto& line : network.lines) lines_.push_back(line.get());
    for (CWork* work : network.works) {
        CChildProject* child = work->AsChildProject();
        if (!child || !child->expanded) continue;
        CWorkLine* line = LineOf(*work);
        CNode* innerStart = FirstStartNode(child->network);
        CNode* innerEnd = FirstEndNode(child->network);
        if (!line || !innerStart || !innerEnd) continue;
        // The joins must come before the walk into the child. They set `joinFrom` and `joinTo` on
        // the lines at the inner start and end, so a nested expanded work there finds this
        // junction; otherwise it would try to replace a node that was left out of the list.
        JoinTail(*line, *innerStart);
        JoinHead(*line, *innerEnd);
        dropped_.insert(line);
        FlattenInto(child->network, true);
    }
}

CJoinNode& CNetworkFlattener::ReplaceByJunction(CNode& node) {
    joinNodes_.push_back(std::make_unique<CJoinNode>());
    CJoinNode& junction = *joinNodes_.back();
    junction.network = node.network;
    junction.index = node.index;
    junction.row = node.row;
    junction.y = node.y;
    // Positions are looked up only where sub-projects are expanded, and then once for all.
    if (position_.empty())
        for (size_t i = 0; i < nodes_.size(); ++i) position_[nodes_[i]] = i;
    auto found = position_.find(&node);
    if (found != position_.end()) {
        nodes_[found->second] = &junction;
        position_[&junction] = found->second;
        position_.erase(found);
    }
    return junction;
}

void CNetworkFlattener::JoinTail(CLine& work, CNode& innerStart) {
    CNode* tail = work.EffectiveFrom();
    if (!tail) return;
    // The tail is already a junction when an earlier expanded work met this node. If A and B both
    // leave node 4, A makes the junction and lists B there; B then takes itself off and adds its
    // inner lines to the same junction.
    if (auto* junction = dynamic_cast<CJoinNode*>(tail)) {
        junction->RemoveOutLine(work);
        for (CLine* line : innerStart.outLines) junction->AddOutLine(*line);
        return;
    }
    CJoinNode& junction = ReplaceByJunction(*tail);
    for (CLine* line : tail->inLines) junction.AddInLine(*line);
    for (CLine* line : tail->outLines)
        if (line != &work) junction.AddOutLine(*line);
    for (CLine* line : innerStart.outLines) junction.AddOutLine(*line);
}

void CNetworkFlattener::JoinHead(CLine& work, CNode& innerEnd) {
    CNode* head = work.EffectiveTo();
    if (!head) return;
    if (auto* junction = dynamic_cast<CJoinNode*>(head)) {
        junction->RemoveInLine(work);
        for (CLine* line : innerEnd.inLines) junction->AddInLine(*line);
        return;
    }
    CJoinNode& junction = ReplaceByJunction(*head);
    // The node keeps its own lists whole; only the junction leaves the work line out.
    for (CLine* line : head->inLines)
        if (line != &work) junction.AddInLine(*line);
    for (CLine* line : head->outLines) junction.AddOutLine(*line);
    for (CLine* line : innerEnd.inLines) junction.AddInLine(*line);
}

}  // namespace tarnevo
