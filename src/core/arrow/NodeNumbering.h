#pragma once

#include <cstddef>
#include <vector>

namespace tarnevo {

class CNode;

// Display numbers (编号) of the nodes of the flattened network: the first node in time carries
// 0. Nodes are ordered by date; nodes at one date come predecessor first where a line joins
// them, else by y. At one date that is not always a consistent order, so the numbers are
// those of one fixed exchange sort, which keeps them the same from one refresh to the next.
class CNodeNumbering {
public:
    // Numbers `nodes` and gives the first and last node of the order; with fewer than two
    // nodes nothing is numbered and both are null.
    static void NumberNodes(const std::vector<CNode*>& nodes, CNode*& first, CNode*& last);
    // Whether `a` comes before `b`.
    static bool Before(const CNode& a, const CNode& b);
    // The order of the exchange sort over `nodes` by `Before`, found without comparing nodes
    // of later dates; returns positions into `nodes`.
    static std::vector<size_t> Order(const std::vector<CNode*>& nodes);
};

}  // namespace tarnevo
