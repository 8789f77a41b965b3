#pragma once

#include <cstdint>

namespace tarnevo {

class CBaseProject;
class CNode;

// Dates, logical columns and critical flags of nodes, taken from the works whose lines start
// and end there.
class CNodeTimes {
public:
    // Every node of `network` and of the inner networks of its expanded sub-project works;
    // every work line copies its work's dates.
    static void ComputeNodeTimes(CBaseProject& network);
    // One node (a new node of a zone rebuild, or a junction of the flattened view). The work
    // lines at it must know their works (`BindWorks`).
    static void ComputeNodeTime(CNode& node);
    // A junction also takes a row from its work lines.
    static void ComputeJunctionTime(CNode& junction, int32_t layerDistance);
    // Points every work line of the network (not its inner networks) at its work again.
    static void BindWorks(CBaseProject& network);
};

}  // namespace tarnevo
