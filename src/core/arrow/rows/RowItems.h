#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "arrow/network/Line.h"
#include "arrow/network/Node.h"

namespace tarnevo {

class CBaseProject;

// The node and line lists that the row tests of a network see, gathered once: finding the
// expanded sub-projects walks the plan's whole work map, which costs more than a test.
class CRowNetworks {
public:
    explicit CRowNetworks(const CBaseProject& network);

    template <class F>
    void ForEachNode(F&& f) const {
        for (const auto& net : networks_)
            for (const auto& node : *net.nodes) {
                // An inner network's own start and end node are drawn as junctions.
                if (net.inner && (node->inLines.empty() || node->outLines.empty())) continue;
                f(*node);
            }
    }
    template <class F>
    void ForEachLine(F&& f) const {
        for (const auto& net : networks_)
            for (const auto& line : *net.lines) f(*line);
    }

private:
    struct CLists {
        const std::vector<std::unique_ptr<CNode>>* nodes;
        const std::vector<std::unique_ptr<CLine>>* lines;
        bool inner;
    };
    void Gather(const CBaseProject& network, bool inner);
    std::vector<CLists> networks_;
};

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
