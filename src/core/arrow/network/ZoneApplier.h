#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "arrow/network/FormerRows.h"
#include "arrow/network/PositionSet.h"
#include "arrow/network/ZoneWay.h"
#include "arrow/settings/DiagramScale.h"

namespace tarnevo {

class CBaseProject;
class CNode;
class CRelatLine;
class CZoneNetwork;

// Puts a simplified zone network in place of the old zone of the real network. A rebuilt node
// that joins the same work ends as an old one is that node again, and a rebuilt relation line
// between two such nodes the old line of the same type and lag: they keep their places in the
// lists and their rows, so an edit moves only what it changed and the drawing does not shift
// under the planner's eyes. What is new takes the list places of what went and is placed.
class CZoneApplier {
public:
    CZoneApplier(CBaseProject& network, CZoneNetwork& zone, EZoneWay way);
    ~CZoneApplier();

    void Apply();

private:
    class CNodeSpots;
    class CSlots;

    // The old zone: the nodes where the zone's works end and start.
    void FindOldZone();
    void MatchStanding();
    // The old node of the zone that holds exactly the work ends of a rebuilt node; null when
    // none does.
    CNode* StandingNode(const CNode& temporary) const;
    // An old relation line from `tail` to `head` with the type and lag of `source` that no
    // rebuilt line has taken yet; it is taken.
    CRelatLine* StandingLine(CNode& tail, const CNode& head, const CRelatLine& source);
    // What does not stand again goes: the other old nodes and every other relation line at an
    // old node.
    void TakeAwayTheRest();
    // Standing nodes take their new time and keep their rows unless another node stands there
    // now; then they take a row as a new node would.
    void PlaceStandingNodes();
    void MakeNewNodes();
    // New relation lines, and kept ones at a node that moved, are placed.
    void PlaceLines();
    CNodeSpots& Spots();

    CBaseProject& network_;
    CZoneNetwork& zone_;
    const EZoneWay way_;
    const CDiagramScale scale_;

    CPositionSet oldZone_;  // old nodes by index
    std::vector<CNode*> oldNodes_;
    std::vector<CNode*> real_;         // by temporary node index
    CPositionSet standing_;            // old nodes that stand again, by index
    std::vector<CRelatLine*> kept_;    // by temporary line id
    CPositionSet keptLines_;           // old lines kept, by id
    CPositionSet moved_;               // standing nodes at another x or row, by index
    CFormerRows formerRows_;
    std::unique_ptr<CSlots> slots_;
    std::unique_ptr<CNodeSpots> spots_;
};

}  // namespace tarnevo
