#include "arrow/network/ZoneCollector.h"

#include <deque>
#include <utility>

#include "arrow/network/Node.h"
#include "arrow/network/WorkLines.h"
#include "model/RelationType.h"
#include "model/Work.h"

namespace tarnevo {

namespace {

// One node of a depth-first walk kept on an explicit stack: chains of FF relations can make a
// zone as long as the plan, deeper than the call stack may go.
struct CWalkFrame {
    CNode* node;
    bool outPhase;
    size_t next;
};

// Walks from `start` in the order a recursive walk would. The ending walk goes through a node's
// in-lines (works are met, relation lines that `followFirst` accepts lead back to their tails),
// then through its relation out-lines to their heads; the starting walk is its mirror.
template <class MeetWork, class FollowFirst>
void Walk(CNode& start, CPositionSet& visited, bool ending,
          MeetWork meetWork, FollowFirst followFirst) {
    if (!visited.Insert(start.index)) return;
    std::vector<CWalkFrame> stack{{&start, false, 0}};
    while (!stack.empty()) {
        CWalkFrame& frame = stack.back();
        const auto& first = ending ? frame.node->inLines : frame.node->outLines;
        const auto& second = ending ? frame.node->outLines : frame.node->inLines;
        CNode* next = nullptr;
        if (!frame.outPhase) {
            if (frame.next < first.size()) {
                CLine* line = first[frame.next++];
                if (CWorkLine* work = AsWorkLine(line)) {
                    meetWork(*work);
                } else if (CRelatLine* relation = AsRelatLine(line)) {
                    if (followFirst(*relation)) next = ending ? line->fromNode : line->toNode;
                }
            } else {
                frame.outPhase = true;
                frame.next = 0;
                continue;
            }
        } else {
            if (frame.next < second.size()) {
                CLine* line = second[frame.next++];
                if (AsRelatLine(line)) next = ending ? line->toNode : line->fromNode;
            } else {
                stack.pop_back();
                continue;
            }
        }
        if (next && visited.Insert(next->index)) stack.push_back({next, false, 0});
    }
}

}  // namespace

void CZoneCollector::CollectZone(CNode& a, CNode& b, EZoneWay way) {
    way_ = way;
    if (way != EZoneWay::Bounded) {
        CollectClosure(a, b);
        return;
    }
    // The nodes that typed lines join to the touched part come along: a change there can let
    // them share a node (two successors that now have the same predecessors) or part them.
    CollectAround(a);
    CollectAround(b);
}

void CZoneCollector::CollectAround(CNode& seed) {
    // Plain lines join a node to the zone at no cost, a typed or lagged one at one ring more;
    // the nodes within `kRings` of the seed come in, the nearer first, so that works come in
    // about the order the closure walks meet them. A node met before from another seed is
    // walked again when it is nearer to this one.
    std::deque<std::pair<CNode*, int>> queue;
    // A node one line away from a node of ring `ring`.
    const auto reach = [this, &queue](CNode* node, int ring, bool plain) {
        if (!plain) ++ring;
        if (!node || ring > kRings) return;
        const auto [at, added] = rings_.emplace(node->index, ring);
        if (!added && at->second <= ring) return;
        at->second = ring;
        if (plain)
            queue.emplace_front(node, ring);
        else
            queue.emplace_back(node, ring);
    };
    reach(&seed, 0, true);
    while (!queue.empty()) {
        const auto [node, ring] = queue.front();
        queue.pop_front();
        if (rings_[node->index] != ring) continue;  // met again nearer
        if (zoneNodes_.Insert(node->index)) Meet(*node);
        for (CLine* line : node->inLines)
            if (AsRelatLine(line)) reach(line->fromNode, ring, IsPlain(*line));
        for (CLine* line : node->outLines)
            if (AsRelatLine(line)) reach(line->toNode, ring, IsPlain(*line));
    }
}

void CZoneCollector::Meet(CNode& node) {
    for (CLine* line : node.inLines)
        if (CWorkLine* work = AsWorkLine(line)) AddEnding(WorkOf(*work));
    for (CLine* line : node.outLines)
        if (CWorkLine* work = AsWorkLine(line)) AddStarting(WorkOf(*work));
}

void CZoneCollector::Close() {
    if (way_ != EZoneWay::Bounded || !PlainPartnerOutside()) return;
    // The closure of the bounded zone's nodes is the closure of the touched ones: relation
    // lines join them all to those.
    std::vector<CNode*> nodes;
    for (const CWork* work : ending)
        if (CWorkLine* line = LineOf(*work)) nodes.push_back(line->toNode);
    for (const CWork* work : starting)
        if (CWorkLine* line = LineOf(*work)) nodes.push_back(line->fromNode);
    Clear();
    way_ = EZoneWay::KeepStanding;
    for (CNode* node : nodes)
        if (node) CollectClosure(*node, *node);
}

bool CZoneCollector::PlainPartnerOutside() const {
    const auto plain = [](const CRelationEntry& entry) {
        return entry.relationType == RelationType::FS && entry.lag == CSpan();
    };
    const auto outside = [](const CPositionSet& set, const CWork* work) {
        return work && work->lineIndex >= 0 && !set.Contains(work->lineIndex);
    };
    for (const CWork* work : ending)
        for (const auto& entry : work->successors)
            if (plain(*entry) && outside(startingSet_, entry->work)) return true;
    for (const CWork* work : starting)
        for (const auto& entry : work->predecessors)
            if (plain(*entry) && outside(endingSet_, entry->work)) return true;
    return false;
}

void CZoneCollector::CollectClosure(CNode& a, CNode& b) {
    CollectEnding(a);
    CollectStarting(a);
    CollectStarting(b);
    CollectEnding(b);
    // Works met so far may reach further through their other node; walked works are not
    // walked again.
    while (endingDone_ < ending.size() || startingDone_ < starting.size()) {
        for (; endingDone_ < ending.size(); ++endingDone_)
            if (CWorkLine* line = LineOf(*ending[endingDone_]))
                if (line->toNode) CollectStarting(*line->toNode);
        for (; startingDone_ < starting.size(); ++startingDone_)
            if (CWorkLine* line = LineOf(*starting[startingDone_]))
                if (line->fromNode) CollectEnding(*line->fromNode);
    }
}

void CZoneCollector::Clear() {
    ending.clear();
    starting.clear();
    endingVisited_.Clear();
    startingVisited_.Clear();
    endingSet_.Clear();
    startingSet_.Clear();
    endingDone_ = 0;
    startingDone_ = 0;
    zoneNodes_.Clear();
    rings_.clear();
    way_ = EZoneWay::Fresh;
}

void CZoneCollector::CollectEnding(CNode& node) {
    Walk(
        node, endingVisited_, true,
        [this](CWorkLine& line) { AddEnding(WorkOf(line)); },
        [](const CRelatLine& line) {
            return line.type == RelationType::FS || line.type == RelationType::FF;
        });
}

void CZoneCollector::CollectStarting(CNode& node) {
    Walk(
        node, startingVisited_, false,
        [this](CWorkLine& line) { AddStarting(WorkOf(line)); },
        [](const CRelatLine& line) {
            return line.type == RelationType::FS || line.type == RelationType::SS;
        });
}

void CZoneCollector::AddEnding(CWork* work) {
    if (work && endingSet_.Insert(work->lineIndex)) ending.push_back(work);
}

void CZoneCollector::AddStarting(CWork* work) {
    // A work met twice would get two lines in the zone network and break it.
    if (work && startingSet_.Insert(work->lineIndex)) starting.push_back(work);
}

CNode* CZoneCollector::PredecessorNode(const CWork& predecessor, int type) {
    CWorkLine* line = LineOf(predecessor);
    if (!line) return nullptr;
    return type == RelationType::SF || type == RelationType::SS ? line->fromNode : line->toNode;
}

CNode* CZoneCollector::SuccessorNode(const CWork& successor, int type) {
    CWorkLine* line = LineOf(successor);
    if (!line) return nullptr;
    return type == RelationType::FF || type == RelationType::SF ? line->toNode : line->fromNode;
}

}  // namespace tarnevo
