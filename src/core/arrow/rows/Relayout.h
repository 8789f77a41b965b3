#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tarnevo {

class CBaseProject;
class CLine;
class CNode;
class CRowArea;

// The re-layout of one network's own nodes and lines: every row is given again by a
// depth-first walk from the start nodes, each node's out-lines taken in a fixed order. The
// area tests come from `area`, which must see this network (an index in production, the plain
// scan as the reference); the walk reports every placement to it.
class CRelayout {
public:
    CRelayout(CBaseProject& network, CRowArea& area, int32_t layerDistance);

    // Clears every row flag of the network and lays it out again; call with an `area` made
    // after `ResetRows`.
    void Run();
    static void ResetRows(CBaseProject& network);

    // Whether line a must come before line b among one node's out-lines.
    bool Before(const CLine& a, const CLine& b) const;

private:
    // A node whose out-lines the walk goes through, the line that reached it and the lines
    // walked so far. The walk keeps them on its own stack: one long chain of works would take
    // a call per work, deeper than the call stack goes.
    struct CWalk {
        CLine* line;  // into `q`
        CLine* via;   // into the tail of `line`
        CNode* q;
        bool resort;
        bool fitPending = false;  // `via` is fitted once the first out-line has been walked
        std::unordered_set<const CLine*> done;
        // Where the next line not yet walked is looked for: every line before it has been
        // walked, as long as the order is the one of `orderSeen`.
        size_t from = 0;
        uint64_t orderSeen = 0;
    };
    // A node's out-lines in walking order, and how often that order has changed.
    struct COut {
        std::vector<CLine*> lines;
        uint64_t changes = 0;
    };

    void PlaceFrom(CLine& line, CLine* via);
    // Places `line` as far as it can without walking on; pushes the walk on from its head.
    void Enter(CLine& line, CLine* via, std::vector<CWalk>& walks);
    // The exchange sort of the node's out-lines; skipped when they are in order already, which
    // leaves them as the sort would (see InOrder).
    void SortOut(const CNode& node);
    bool InOrder(const std::vector<CLine*>& lines) const;
    COut& Out(const CNode& node);
    // `via` (the line into `p`) gets a row at `y` or, when that run is taken, the free row below
    // the run's right end; its tail goes with it when it has no row yet.
    void FitVia(CLine* via, const CNode& p, int32_t y);
    // The first of the candidate ys whose run is free, else the fallback stepped down by rows
    // until it is.
    int32_t FreeY(const CLine& line, int32_t fallback) const;
    int32_t FreeBelowRun(const CLine& line) const;
    void SetY(CNode& node, int32_t y);
    void SetY(CLine& line, int32_t y);
    void SetVertical(CLine& line);
    // Rule 7: where successors of the heads already sit, then the heads' x, then list order.
    bool BeforeByHeads(const CNode& a, const CNode& b) const;

    CBaseProject& network_;
    CRowArea& area_;
    int32_t rh_;
    std::unordered_map<const CNode*, COut> out_;
    std::unordered_map<const CNode*, size_t> position_;
    std::unordered_map<const CNode*, bool> onWalk_;
    std::unordered_map<const CLine*, bool> continued_;
};

}  // namespace tarnevo
