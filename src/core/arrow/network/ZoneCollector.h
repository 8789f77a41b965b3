#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include "arrow/network/PositionSet.h"
#include "arrow/network/ZoneWay.h"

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

    // Adds the zone around the two nodes that a relation touches. All zones collected until
    // `Clear` go one way.
    void CollectZone(CNode& a, CNode& b, EZoneWay way = EZoneWay::Fresh);
    bool Empty() const { return ending.empty() && starting.empty(); }
    void Clear();

    // A bounded zone holds every work end of its nodes. When a plain relation of one of its
    // works leads out of it all the same (a network that does not express its records), no
    // line may end outside: the zone grows to the whole closure. Call once the records are
    // changed, before the rebuild.
    void Close();
    // The way the zone was collected, to be rebuilt the same way; a bounded zone grown to its
    // closure keeps what stands.
    EZoneWay Way() const { return way_; }

    // The two nodes a relation of `type` touches: FS P's end and S's start, FF both ends, SF
    // P's start and S's end, SS both starts. Null when a work has no line yet.
    static CNode* PredecessorNode(const CWork& predecessor, int type);
    static CNode* SuccessorNode(const CWork& successor, int type);

private:
    void CollectAround(CNode& seed);
    void Meet(CNode& node);
    bool PlainPartnerOutside() const;
    void CollectClosure(CNode& a, CNode& b);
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
    EZoneWay way_ = EZoneWay::Fresh;
    CPositionSet zoneNodes_;                  // nodes of the bounded zone, their works collected
    std::unordered_map<int32_t, int> rings_;  // the nearest ring each node was met at
    // How far past typed lines a bounded zone reaches. One ring lets the nodes next to the
    // change share a node or part; the second lets the nodes beyond them follow. With both,
    // random edits keep as few nodes and lines as building the whole network again.
    static constexpr int kRings = 2;
};

}  // namespace tarnevo
