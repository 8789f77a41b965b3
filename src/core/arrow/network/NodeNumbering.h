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
    // Positions into `nodes` in numbering order: by date, and within one date by the exchange
    // sort over that date's nodes. Wherever `Before` orders the nodes of each date
    // consistently, this is the exchange sort's order over the whole list.
    static std::vector<size_t> Order(const std::vector<CNode*>& nodes);
};

}  // namespace tarnevo
