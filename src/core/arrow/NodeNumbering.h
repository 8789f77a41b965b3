#pragma once

#include <cstddef>
#include <vector>

namespace tarnevo {

class CNode;

// Display numbers (编号) of the nodes of the flattened network: the first node in time carries
// 0. Nodes are ordered by date; nodes at one date come predecessor first where a line joins
// them, else by y.
class CNodeNumbering {
public:
    // Numbers `nodes` and gives the first and last node of the order; with fewer than two
    // nodes nothing is numbered and both are null.
    static void NumberNodes(const std::vector<CNode*>& nodes, CNode*& first, CNode*& last);
    // Whether `a` comes before `b`.
    static bool Before(const CNode& a, const CNode& b);
    // The order by date, each run of one date ordered by the exchange sort among its own
    // nodes; returns positions into `nodes`.
    static std::vector<size_t> Order(const std::vector<CNode*>& nodes);
};

}  // namespace tarnevo
