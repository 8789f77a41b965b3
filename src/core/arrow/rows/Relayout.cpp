/*
 * Gives rows to nodes and lines by walking depth first from the nodes without in-lines. Run starts
 * the walks, PlaceFrom keeps them on a stack, and Enter either places a line at once or pushes a
 * walk through its head, depending on which ends have a row. Rows often come back from the far
 * end: FitVia hands the row of a placed line to the line before it. Each placement sets a flag and
 * is reported to the area, so later tests and sorts see it; ResetRows must therefore clear the
 * flags before Run.
 */
#include "arrow/rows/Relayout.h"

#include <algorithm>
#include <optional>

#include "arrow/network/Line.h"
#include "arrow/network/Node.h"
#include "arrow/rows/RowArea.h"
#include "arrow/rows/RowLayout.h"
#include "model/BaseProject.h"

namespace tarnevo {

namespace {

// The highest row (smallest y) on which a successor of the node already sits.
std::optional<int32_t> SuccessorY(const CNode& node) {
    std::optional<int32_t> y;
    for (const CLine* line : node.outLines)
        if (line->toNode && line->toNode->placed && (!y || line->toNode->y < *y))
            y = line->toNode->y;
    return y;
}

}  // namespace

CRelayout::CRelayout(CBaseProject& network, CRowArea& area, int32_t layerDistance)
    : network_(network), area_(area), rh_(layerDistance) {}

void CRelayout::ResetRows(CBaseProject& network) {
    // Only the flags are cleared; y and row keep their old numbers, which mean nothing until the
    // flag is set again.
    for (auto& line : network.lines) line->positioned = 0;
    for (auto& node : network.nodes) node->placed = 0;
}

void CRelayout::Run() {
    // List positions are the last tie-break in BeforeByHeads, so they must be known before the
    // first sort.
    for (size_t i = 0; i < network_.nodes.size(); ++i) position_[network_.nodes[i].get()] = i;
    for (auto& node : network_.nodes) {
        if (node->deleted || !node->inLines.empty()) continue;
        SortOut(*node);
        // A copy, so the order fixed here holds for all lines of this start node, whatever their
        // walks place; only walks with `resort` set sort again between lines.
        const std::vector<CLine*> order = Out(*node).lines;
        for (CLine* line : order) PlaceFrom(*line, nullptr);
    }
    // Only a damaged network (a loop, a line without ends) leaves anything behind.
    for (auto& line : network_.lines)
        if (!line->positioned && !line->removed) PlaceFrom(*line, nullptr);
    for (auto& node : network_.nodes)
        if (!node->placed && !node->deleted) SetY(*node, area_.FreeRowBelow(node->x));
}

CRelayout::COut& CRelayout::Out(const CNode& node) {
    auto it = out_.find(&node);
    // The out-lines are copied on first use: sorting changes the walking order here and leaves the
    // node's own list alone.
    if (it == out_.end()) it = out_.emplace(&node, COut{node.outLines, 0}).first;
    return it->second;
}

bool CRelayout::InOrder(const std::vector<CLine*>& lines) const {
    // Between lines with both ends, Before is a strict weak order: no neighbours out of order
    // means no pair out of order, and the exchange sort swaps nothing. A line without an end
    // compares equal to every other, which breaks that, so its list is always sorted.
    for (const CLine* line : lines)
        if (!line->fromNode || !line->toNode) return false;
    for (size_t k = 1; k < lines.size(); ++k)
        if (Before(*lines[k], *lines[k - 1])) return false;
    return true;
}

void CRelayout::SortOut(const CNode& node) {
    COut& out = Out(node);
    std::vector<CLine*>& lines = out.lines;
    // A walk re-sorts before every line it takes: on a node with thousands of out-lines the sort
    // itself would cost the square of their number each time.
    if (InOrder(lines)) return;
    // An exchange sort: the order among lines that compare equal depends on it.
    for (size_t j = 0; j < lines.size(); ++j)
        for (size_t i = lines.size() - 1; i > j; --i)
            if (Before(*lines[i], *lines[j])) std::swap(lines[i], lines[j]);
    // Tells a walk through this node that its saved scan position no longer fits the order.
    ++out.changes;
}

// The first difference decides: positioned lines, then work lines, then lines with a placed head,
// from left to right and top to bottom. Unplaced heads go by more out-lines, then more in-lines,
// then BeforeByHeads. The answer changes as the walk places things.
bool CRelayout::Before(const CLine& a, const CLine& b) const {
    if ((a.positioned != 0) != (b.positioned != 0)) return a.positioned != 0;
    if (a.positioned) return false;
    const bool aWork = a.AsWorkLine() != nullptr;
    const bool bWork = b.AsWorkLine() != nullptr;
    if (aWork != bWork) return aWork;
    const CNode* ha = a.toNode;
    const CNode* hb = b.toNode;
    if (ha == hb || !ha || !hb) return false;
    if ((ha->placed != 0) != (hb->placed != 0)) return ha->placed != 0;
    if (ha->placed) {
        if (ha->x != hb->x) return ha->x < hb->x;
        return ha->y < hb->y;
    }
    if (ha->outLines.size() != hb->outLines.size())
        return ha->outLines.size() > hb->outLines.size();
    if (ha->inLines.size() != hb->inLines.size()) return ha->inLines.size() > hb->inLines.size();
    return BeforeByHeads(*ha, *hb);
}

bool CRelayout::BeforeByHeads(const CNode& a, const CNode& b) const {
    const std::optional<int32_t> ya = SuccessorY(a);
    const std::optional<int32_t> yb = SuccessorY(b);
    if (ya.has_value() != yb.has_value()) return ya.has_value();
    if (ya && *ya != *yb) return *ya < *yb;
    if (a.x != b.x) return a.x < b.x;
    const auto pa = position_.find(&a);
    const auto pb = position_.find(&b);
    // Before can be called without Run, when no positions are recorded; such heads compare equal.
    if (pa == position_.end() || pb == position_.end()) return false;
    return pa->second < pb->second;
}

void CRelayout::SetY(CNode& node, int32_t y) {
    node.y = y;
    node.row = y / rh_;
    node.placed = 1;
    area_.Placed(node);
}

void CRelayout::SetY(CLine& line, int32_t y) {
    line.y = y;
    line.row = y / rh_;
    line.positioned = 1;
    area_.Positioned(line);
}

void CRelayout::SetVertical(CLine& line) {
    // A vertical line has no run and so no row of its own, but it must count as positioned or
    // Run's last pass would take it up again.
    line.y = -1;
    line.row = 0;
    line.positioned = 1;
    area_.Positioned(line);
}

int32_t CRelayout::FreeBelowRun(const CLine& line) const {
    // FreeRowBelow(x) looks only at what starts at or left of x, so the right end is the one that
    // covers the whole run.
    return area_.FreeRowBelow(std::max(line.fromNode->x, line.toNode->x));
}

int32_t CRelayout::FreeY(const CLine& line, int32_t y) const {
    // Terminates: below everything placed no run is taken.
    while (area_.RunTaken(line, y)) y += rh_;
    return y;
}

void CRelayout::FitVia(CLine* via, const CNode& p, int32_t y) {
    if (!via || via->positioned) return;
    CNode* r = via->fromNode;
    if (!r) return;
    if (r->x == p.x) {
        SetVertical(*via);
        if (!r->placed) SetY(*r, area_.FreeRowBelow(r->x));
        return;
    }
    // The tail below uses the y chosen here, so an unplaced tail stays level with its line even
    // when the wanted row was taken.
    if (area_.RunTaken(*via, y)) y = FreeY(*via, FreeBelowRun(*via));
    SetY(*via, y);
    if (!r->placed) SetY(*r, y);
}

void CRelayout::PlaceFrom(CLine& line, CLine* via) {
    std::vector<CWalk> walks;
    Enter(line, via, walks);
    while (!walks.empty()) {
        CWalk& walk = walks.back();
        // The walk is on top again, so its first out-line is finished and has normally given
        // `line` and its tail a row. Now `via` can follow. In a chain A-B-C without rows, B-C is
        // placed first, then A-B and A take the same row if it is free.
        if (walk.fitPending) {
            walk.fitPending = false;
            CNode* p = walk.line->fromNode;
            if (!p->placed) SetY(*p, area_.FreeRowBelow(p->x));
            FitVia(walk.via, *p, p->y);
        }
        if (walk.resort) SortOut(*walk.q);
        const COut& outs = Out(*walk.q);
        const std::vector<CLine*>& order = outs.lines;
        if (outs.changes != walk.orderSeen) {
            walk.orderSeen = outs.changes;
            walk.from = 0;
        }
        auto next =
            std::find_if(order.begin() + static_cast<std::ptrdiff_t>(walk.from), order.end(),
                         [&walk](const CLine* l) { return !walk.done.count(l); });
        walk.from = static_cast<size_t>(next - order.begin());
        if (next == order.end()) {
            onWalk_[walk.q] = false;
            walks.pop_back();
            continue;
        }
        CLine& out = **next;
        walk.done.insert(&out);
        walk.fitPending = walk.done.size() == 1 && walk.resort;
        // Entering may push onto `walks` and move its elements, so `walk` must be fully updated
        // before the call and not used after it.
        CLine* from = walk.line;
        // May push a walk of its own, which ends before this one goes on.
        Enter(out, from, walks);
    }
}

void CRelayout::Enter(CLine& line, CLine* via, std::vector<CWalk>& walks) {
    CNode* p = line.fromNode;
    CNode* q = line.toNode;
    if (!p || !q || line.removed) return;
    if (!q->placed) SortOut(*q);
    // A loop in a damaged network is walked no further.
    const bool qOnWalk = onWalk_[q];
    // A head already on the walk counts as having no out-lines, so the line is placed as if it
    // ended there.
    const bool qHasOut = !q->outLines.empty() && !qOnWalk;
    const bool sameX = p->x == q->x;

    const auto walkOn = [&](bool resort) {
        onWalk_[q] = true;
        walks.push_back(CWalk{&line, via, q, resort, false, {}});
    };

    if (!p->placed && !q->placed) {
        // Neither end has a row yet, so the line waits: the first out-line of q decides the row
        // and passes it back through FitVia.
        if (qHasOut) {
            walkOn(true);
        } else if (sameX) {
            const int32_t c = area_.FreeRowBelow(p->x);
            SetY(*p, c);
            // The row below c is free at this x too, since FreeRowBelow puts c under everything
            // that starts at or left of it.
            SetY(*q, c + rh_);
            SetVertical(line);
            FitVia(via, *p, c);
        } else {
            const int32_t b = FreeY(line, FreeBelowRun(line));
            SetY(*p, b);
            SetY(*q, b);
            SetY(line, b);
            FitVia(via, *p, b);
        }
        return;
    }
    if (p->placed && q->placed) {
        if (line.positioned) {
            // Everything after a positioned line has been walked; once is enough.
            if (!continued_[&line]) {
                continued_[&line] = true;
                walkOn(false);
            }
            return;
        }
        if (sameX) {
            SetVertical(line);
            return;
        }
        int32_t y = q->y;
        // On a shared row the straight run is tried first. The fallback looks one short of the
        // right end: for a run from 10 to 30 it asks at 29, so items starting at 30 do not push it
        // down.
        if (p->y == q->y) {
            if (area_.RunTaken(line, y))
                y = FreeY(line, area_.FreeRowBelow(std::max(p->x, q->x) - 1));
        } else {
            // With ends at y 40 and 120 and rows 40 apart, the run tries 120, then 40, then 160,
            // 200 and so on.
            const CNode* low = p->y > q->y ? p : q;
            const CNode* high = low == p ? q : p;
            if (!area_.RunTaken(line, low->y))
                y = low->y;
            else if (!area_.RunTaken(line, high->y))
                y = high->y;
            else
                y = FreeY(line, low->y + rh_);
        }
        SetY(line, y);
        return;
    }
    if (p->placed) {
        if (sameX) {
            SetVertical(line);
            if (qHasOut)
                walkOn(false);
            else
                SetY(*q, area_.FreeRowBelow(q->x));
        } else if (qHasOut) {
            // q and the line stay without a row until q's first out-line is placed, which then
            // fits this line as its `via`.
            walkOn(false);
        } else {
            const int32_t y = FreeY(line, FreeBelowRun(line));
            SetY(*q, y);
            SetY(line, y);
        }
        return;
    }
    // p not placed, q placed.
    if (sameX) {
        SetY(*p, area_.FreeRowBelow(q->x));
        SetVertical(line);
        FitVia(via, *p, p->y);
        return;
    }
    int32_t y = q->y;
    // If q's row is taken, the search starts from the lower of two rows, one free at p and one
    // found from q's in-lines.
    if (area_.RunTaken(line, y))
        y = FreeY(line, std::max(area_.FreeRowBelow(p->x), CRowLayout::BelowLinesInto(*q, rh_)));
    SetY(*p, y);
    SetY(line, y);
    FitVia(via, *p, y);
}

}  // namespace tarnevo
