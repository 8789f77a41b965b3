/*
 * Collects the nodes and horizontal runs of a diagram and answers which of them a given vertical
 * run meets. The Add methods only append; Finish sorts both lists and fills in maxRight, and
 * Collect's binary searches depend on that order. Collect replaces the contents of `out`, first
 * with nodes, then with runs, and sorts the mixture by y at the end.
 */
#include "arrow/logic/RunObstacles.h"

#include <algorithm>
#include <cstdlib>

namespace tarnevo {

void CRunObstacles::AddNode(CPoint centre) { nodes_.push_back(centre); }

void CRunObstacles::AddHorizontalRun(int y, int x1, int x2) {
    runs_.push_back(Run{y, std::min(x1, x2), std::max(x1, x2), 0});
}

void CRunObstacles::Finish() {
    std::sort(nodes_.begin(), nodes_.end(),
              [](CPoint a, CPoint b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    std::sort(runs_.begin(), runs_.end(), [](const Run& a, const Run& b) {
        return a.y != b.y ? a.y < b.y : a.left < b.left;
    });
    // For runs 0-500, 50-80 and 200-300 on one y, maxRight is 500 for all three, so a search at x
    // 400 knows to go back past the two short runs.
    for (size_t i = 0; i < runs_.size(); ++i) {
        const bool sameRow = i > 0 && runs_[i - 1].y == runs_[i].y;
        runs_[i].maxRight = sameRow ? std::max(runs_[i - 1].maxRight, runs_[i].right)
                                    : runs_[i].right;
    }
}

void CRunObstacles::Collect(int x, int yTop, int yBottom, std::vector<CObstacle>& out) const {
    out.clear();
    const auto byPoint = [](CPoint a, CPoint b) { return a.x != b.x ? a.x < b.x : a.y < b.y; };
    auto node = std::lower_bound(nodes_.begin(), nodes_.end(), CPoint{x - hr_, yTop - vr_},
                                 byPoint);
    while (node != nodes_.end() && node->x <= x + hr_) {
        if (node->y - vr_ > yBottom) {
            // Past the run in this column of nodes: on to the next x.
            node = std::lower_bound(node, nodes_.end(), CPoint{node->x + 1, yTop - vr_},
                                    byPoint);
            continue;
        }
        // The first test is needed because stepping on from one column can land on a node high
        // above the run in the next. With vr 10 and a run from 100 to 200, centres from 111 to 189
        // count.
        if (node->y + vr_ >= yTop && std::abs(node->y - yTop) > vr_ &&
            std::abs(node->y - yBottom) > vr_) {
            out.push_back(CObstacle{node->y, true,
                                    CRect{node->x - hr_, node->y - vr_, node->x + hr_,
                                          node->y + vr_}});
        }
        ++node;
    }

    const auto rowBelow = [](const Run& r, int y) { return r.y < y; };
    auto row = std::lower_bound(runs_.begin(), runs_.end(), yTop + 1, rowBelow);
    while (row != runs_.end() && row->y < yBottom) {
        const int y = row->y;
        const auto rowEnd = std::lower_bound(row, runs_.end(), y + 1, rowBelow);
        // The last run starting left of x, then back while some earlier run may still reach x.
        auto it = std::lower_bound(row, rowEnd, x,
                                   [](const Run& r, int left) { return r.left < left; });
        while (it != row) {
            --it;
            // No run from here back to the start of the row reaches past x. A row gives one hop at
            // most, however many of its runs cover x.
            if (it->maxRight <= x) break;
            if (it->right > x) {
                out.push_back(CObstacle{y, false, CRect{}});
                break;
            }
        }
        row = rowEnd;
    }
    std::sort(out.begin(), out.end(),
              [](const CObstacle& a, const CObstacle& b) { return a.y < b.y; });
}

}  // namespace tarnevo
