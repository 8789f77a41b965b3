#pragma once

#include <cstddef>
#include <vector>

#include "arrow/network/PositionSet.h"

namespace tarnevo {

class CNode;
class CWork;

// The zone of a network that one change touches: the works whose end nodes (`ending`) and
// whose start nodes (`starting`) must be rebuilt together. Several relations of one change
// collect into the same zone; the lists keep each work once, in the order it was met.
class CZoneCollector {
public:
    std::vector<CWork*> ending;
    std::vector<CWork*> starting;

    // Adds the zone around the two nodes that a relation touches.
    void CollectZone(CNode& a, CNode& b);
    bool Empty() const { return ending.empty() && starting.empty(); }
    void Clear();

    // The two nodes a relation of `type` touches: FS P's end and S's start, FF both ends, SF
    // P's start and S's end, SS both starts. Null when a work has no line yet.
    static CNode* PredecessorNode(const CWork& predecessor, int type);
    static CNode* SuccessorNode(const CWork& successor, int type);

private:
    void CollectEnding(CNode& node);
    void CollectStarting(CNode& node);
    void AddEnding(CWork* work);
    void AddStarting(CWork* work);

    // The walks of one zone share their visited sets: a node walked once has given all it can,
    // since the network does not change while a zone is collected.
    // Nodes by index and works by the id of their line.
    CPositionSet endingVisited_;
    CPositionSet startingVisited_;
    CPositionSet endingSet_;
    CPositionSet startingSet_;
    size_t endingDone_ = 0;
    size_t startingDone_ = 0;
    std::vector<CNode*> stack_;
};

}  // namespace tarnevo
