#pragma once

#include <cstdint>
#include <functional>

#include "arrow/network/Line.h"
#include "arrow/network/Node.h"

namespace tarnevo {

class CBaseProject;

// The nodes and lines that the row tests of a network see, and their geometry: the network's
// own and those of every expanded sub-project inside it. An inner network's own start and end
// node are left out: junctions stand for them in the drawing and their x is never computed.
class CRowItems {
public:
    static void ForEachNode(const CBaseProject& network, const std::function<void(CNode&)>& f);
    static void ForEachLine(const CBaseProject& network, const std::function<void(CLine&)>& f);

    // Placed, not deleted.
    static bool Counts(const CNode& node) { return node.placed != 0 && !node.deleted; }
    // Positioned, not removed, with both ends.
    static bool Counts(const CLine& line);
    // Ends as drawn (a junction where there is one).
    static int32_t TailX(const CLine& line);
    static int32_t HeadX(const CLine& line);
    static int32_t RunLow(const CLine& line);
    static int32_t RunHigh(const CLine& line);
    // A horizontal run: positioned at a row (not vertical) with two different x.
    static bool HasRun(const CLine& line);
};

}  // namespace tarnevo
