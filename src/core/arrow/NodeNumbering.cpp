#include "arrow/NodeNumbering.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <numeric>

#include "arrow/Line.h"
#include "arrow/Node.h"

namespace tarnevo {

namespace {

bool LeadsTo(const CNode& a, const CNode& b) {
    return std::any_of(a.outLines.begin(), a.outLines.end(),
                       [&b](const CLine* l) { return l->EffectiveTo() == &b; });
}

// The smallest key of every range of positions, so that the last position up to a bound holding
// a key no greater than a limit is found in logarithmic time.
class CMinTree {
public:
    explicit CMinTree(const std::vector<double>& keys) : size_(1) {
        while (size_ < keys.size()) size_ *= 2;
        min_.assign(2 * size_, std::numeric_limits<double>::infinity());
        for (size_t i = 0; i < keys.size(); ++i) min_[size_ + i] = keys[i];
        for (size_t i = size_; i-- > 1;) min_[i] = std::min(min_[2 * i], min_[2 * i + 1]);
    }

    void Set(size_t at, double value) {
        size_t i = size_ + at;
        min_[i] = value;
        for (i /= 2; i >= 1; i /= 2) min_[i] = std::min(min_[2 * i], min_[2 * i + 1]);
    }

    // The last position in [from, to] whose key is at most `limit`; -1 when none is.
    std::ptrdiff_t LastAtMost(size_t from, size_t to, double limit) const {
        return Search(1, 0, size_ - 1, from, to, limit);
    }

private:
    std::ptrdiff_t Search(size_t node, size_t lo, size_t hi, size_t from, size_t to,
                          double limit) const {
        if (hi < from || lo > to || min_[node] > limit) return -1;
        if (lo == hi) return static_cast<std::ptrdiff_t>(lo);
        const size_t mid = lo + (hi - lo) / 2;
        const std::ptrdiff_t right = Search(2 * node + 1, mid + 1, hi, from, to, limit);
        return right >= 0 ? right : Search(2 * node, lo, mid, from, to, limit);
    }

    size_t size_;
    std::vector<double> min_;
};

}  // namespace

bool CNodeNumbering::Before(const CNode& a, const CNode& b) {
    if (a.date < b.date) return true;
    if (b.date < a.date) return false;
    if (LeadsTo(a, b)) return true;
    if (LeadsTo(b, a)) return false;
    return a.y < b.y;
}

std::vector<size_t> CNodeNumbering::Order(const std::vector<CNode*>& nodes) {
    // The exchange sort compares each position with every later one, from the last back, and
    // swaps a node in when it must come first. Nodes at a later date never come first, so
    // only the nodes at an earlier or the same date need visiting: a tree of the smallest date
    // per range finds them from the back, and the swaps and their order stay exactly those of
    // the full exchange sort.
    const size_t n = nodes.size();
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t{0});
    std::vector<double> key(n);
    for (size_t i = 0; i < n; ++i) key[i] = nodes[i]->date.ToLinear();
    CMinTree tree(key);
    for (size_t j = 0; j + 1 < n; ++j) {
        size_t k = n - 1;
        while (k > j) {
            const std::ptrdiff_t found = tree.LastAtMost(j + 1, k, key[j]);
            if (found < 0) break;
            const size_t at = static_cast<size_t>(found);
            if (key[at] < key[j] || Before(*nodes[order[at]], *nodes[order[j]])) {
                std::swap(order[j], order[at]);
                std::swap(key[j], key[at]);
                tree.Set(at, key[at]);
                tree.Set(j, key[j]);
            }
            k = at - 1;
        }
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
