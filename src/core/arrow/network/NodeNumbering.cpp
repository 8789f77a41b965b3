#include "arrow/network/NodeNumbering.h"

#include <algorithm>
#include <numeric>

#include "arrow/network/Line.h"
#include "arrow/network/Node.h"

namespace tarnevo {

namespace {

bool LeadsTo(const CNode& a, const CNode& b) {
    return std::any_of(a.outLines.begin(), a.outLines.end(),
                       [&b](const CLine* l) { return l->EffectiveTo() == &b; });
}

}  // namespace

bool CNodeNumbering::Before(const CNode& a, const CNode& b) {
    if (a.date < b.date) return true;
    if (b.date < a.date) return false;
    if (LeadsTo(a, b)) return true;
    if (LeadsTo(b, a)) return false;
    return a.y < b.y;
}

std::vector<size_t> CNodeNumbering::Order(const std::vector<CNode*>& nodes) {
    std::vector<size_t> order(nodes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::vector<double> key(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) key[i] = nodes[i]->date.ToLinear();
    // Across dates the order is plain; only within one date do links and rows decide, and
    // there they need not agree (a link against the rows, two unlinked nodes on one row). The
    // exchange sort runs within each date on that date's nodes in list order, so such nodes
    // keep a fixed order, and a plan of many thousand nodes sorts in n log n, not n squared.
    std::stable_sort(order.begin(), order.end(),
                     [&key](size_t a, size_t b) { return key[a] < key[b]; });
    for (size_t begin = 0; begin < order.size();) {
        size_t end = begin + 1;
        while (end < order.size() && !(key[order[begin]] < key[order[end]])) ++end;
        if (end - begin == 1) {
            begin = end;
            continue;
        }
        for (size_t j = begin; j < end; ++j)
            for (size_t k = end - 1; k > j; --k)
                if (Before(*nodes[order[k]], *nodes[order[j]])) std::swap(order[j], order[k]);
        begin = end;
    }
    return order;
}

void CNodeNumbering::NumberNodes(const std::vector<CNode*>& nodes, CNode*& first, CNode*& last) {
    first = nullptr;
    last = nullptr;
    if (nodes.size() < 2) return;
    const std::vector<size_t> order = Order(nodes);
    for (size_t i = 0; i < order.size(); ++i) nodes[order[i]]->number = static_cast<int32_t>(i);
    first = nodes[order.front()];
    last = nodes[order.back()];
}

}  // namespace tarnevo
