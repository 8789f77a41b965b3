/*
 * Chooses rows for new works and relation lines and opens empty rows where none is free. A
 * placement asks the area whether a row is free, inserts a row if needed, and then writes row and
 * y together so that y stays row times the layer distance. InsertRows moves the items before
 * telling the area. New lines are not reported by this class, so the caller does that, while
 * PlaceRelationLines reports its own moves. Work on sub-projects goes through a temporary layout
 * for each.
 */
#include "arrow/rows/RowLayout.h"

#include <algorithm>
#include <utility>

#include "arrow/settings/DiagramScale.h"
#include "arrow/rows/RowItems.h"
#include "arrow/rows/RowScan.h"
#include "model/ChildProject.h"
#include "model/MainProject.h"

namespace tarnevo {

namespace {

constexpr int32_t kMaxLayerDistance = 10000;

// Visits direct children only; the callers reach deeper levels because each child's layout calls
// this again.
void ForEachExpanded(CBaseProject& network, const std::function<void(CBaseProject&)>& f) {
    for (auto& [code, work] : network.workMap)
        if (CChildProject* child = work->AsChildProject())
            if (child->expanded) f(child->network);
}

}  // namespace

// ownArea_ is declared before area_, so it exists when the reference is bound to it.
CRowLayout::CRowLayout(CBaseProject& network)
    : network_(network),
      layerDistance_(LayerDistance(network)),
      ownArea_(std::make_unique<CRowScan>(network, layerDistance_)),
      area_(*ownArea_) {}

CRowLayout::CRowLayout(CBaseProject& network, CRowArea& area)
    : network_(network), layerDistance_(LayerDistance(network)), area_(area) {}

CRowLayout::~CRowLayout() = default;

// The lower limit of 1 also keeps the divisions from y to row valid.
int32_t CRowLayout::LayerDistance(const CBaseProject& network) {
    return std::clamp(CDiagramScale::Of(network).layerDistance, 1, kMaxLayerDistance);
}

// The result is a y, not a row. A vertical line's -1 cannot push it down below a node at y 0 or
// more.
int32_t CRowLayout::BelowLinesInto(const CNode& node, int32_t layerDistance) {
    int32_t lowest = node.y;
    for (const CLine* line : node.inLines)
        if (line->positioned && !line->removed) lowest = std::max(lowest, line->y);
    return lowest + layerDistance;
}

bool CRowLayout::AreaOccupied(CRowRect rect, const CLine* exceptLine, const CNode* exceptNode,
                              const CNode* exceptOther) const {
    // The areas compare edges as given, so swapped corners would make the rectangle look empty.
    if (rect.left > rect.right) std::swap(rect.left, rect.right);
    if (rect.top > rect.bottom) std::swap(rect.top, rect.bottom);
    return area_.AreaOccupied(rect, exceptLine, exceptNode, exceptOther);
}

// Opens `count` empty rows at `row`. With a distance of 20, InsertRows(3, 1) moves an item from
// row 3, y 60, to row 4, y 80, and leaves row 2 alone. Row and y move together, also for items
// marked deleted or removed.
void CRowLayout::InsertRows(int32_t row, int32_t count) {
    const int32_t shift = count * layerDistance_;
    for (auto& node : network_.nodes) {
        if (!node->placed || node->row < row) continue;
        node->row += count;
        node->y += shift;
    }
    for (auto& line : network_.lines) {
        if (!line->positioned || line->row < row) continue;
        line->row += count;
        // The row of a vertical line moves, but its -1 is a marker and must survive.
        if (line->y != -1) line->y += shift;
    }
    // Junctions are rebuilt with the display network, but placements before that read them.
    if (CMainProject* main = network_.mainProject; main == &network_) {
        for (auto& junction : main->joinNodes) {
            if (junction->row < row) continue;
            junction->row += count;
            junction->y += shift;
        }
    }
    // The inner layouts report to scans of their own, so the area given to this one hears of the
    // insertion once, below.
    ForEachExpanded(network_, [row, count](CBaseProject& inner) {
        CRowLayout(inner).InsertRows(row, count);
    });
    // Comes last: an index shifts its keys to match the y values that the loops above have already
    // changed.
    area_.RowsInserted(row * layerDistance_, shift);
}

// Nothing is reported to the area here, so an index keyed by y has to be built after this call.
void CRowLayout::RowsToY() {
    for (auto& node : network_.nodes) node->y = node->row * layerDistance_;
    // A vertical line has no row of its own to show.
    for (auto& line : network_.lines)
        if (line->y != -1) line->y = line->row * layerDistance_;
    ForEachExpanded(network_, [](CBaseProject& inner) { CRowLayout(inner).RowsToY(); });
}

// Both ends must be set. For ends at x 100 and 200 on y 60 the area tested is 100 to 200 by 58 to
// 62, or 102 to 198 when narrowed.
bool CRowLayout::RunFree(const CLine& line, int32_t row, bool narrowed) const {
    const CNode* tail = line.fromNode;
    const CNode* head = line.toNode;
    const int32_t y = row * layerDistance_;
    CRowRect rect{std::min(tail->x, head->x), y - 2, std::max(tail->x, head->x), y + 2};
    if (narrowed) {
        rect.left += 2;
        // Keeps a very short run from turning inside out: ends at 100 and 101 give 102 to 102,
        // which is empty, and not 102 to 99.
        rect.right = std::max(rect.left, rect.right - 2);
    }
    // The work's own ends are never in the way; a relation line's runs from its ends.
    const bool occupied = narrowed ? AreaOccupied(rect, &line, nullptr)
                                   : AreaOccupied(rect, &line, tail, head);
    return !occupied && !area_.NodeAt(tail->x, y, tail) && !area_.NodeAt(head->x, y, head) &&
           !area_.LineEndAt(tail->x, y, tail, &line) && !area_.LineEndAt(head->x, y, head, &line);
}

bool CRowLayout::RunTaken(const CLine& line, int32_t y) const { return area_.RunTaken(line, y); }

// Changes the line only. Whoever calls this for a line the area already holds must take it out
// first, as Move does.
void CRowLayout::Take(CLine& line, int32_t row) {
    line.row = row;
    line.y = row * layerDistance_;
    line.positioned = 1;
}

void CRowLayout::Move(CLine& line, int32_t row) {
    if (line.positioned && line.y == row * layerDistance_) return;
    // The area finds the line by its old y, so it has to go before Take overwrites that.
    area_.Removed(line);
    Take(line, row);
    area_.Positioned(line);
}

// Ends that are not yet placed take the row chosen for the line; placed ones stay where they are,
// even on another row. Without both ends nothing happens.
void CRowLayout::PlaceNewWork(CLine& line, int32_t rowA, int32_t rowB, ERowPlacement mode) {
    CNode* s = line.fromNode;
    CNode* e = line.toNode;
    if (!s || !e) return;
    const auto free = [&](int32_t r) { return RunFree(line, r, true); };
    const auto freeOrInsert = [&](int32_t r) {
        // The insertion pushes whatever stood on r down by one, so r itself is empty and can be
        // returned.
        if (!free(r)) InsertRows(r, 1);
        return r;
    };
    // A row asked for that no row can be (a line without one) places freely.
    if (mode != ERowPlacement::Free && rowA < 0) mode = ERowPlacement::Free;
    int32_t r = 0;
    switch (mode) {
    case ERowPlacement::Before:
    case ERowPlacement::After:
        // Taken without a test, so the line may share the row with others.
        r = rowA;
        break;
    case ERowPlacement::Parallel:
    case ERowPlacement::Below:
        r = freeOrInsert(rowA + 1);
        break;
    case ERowPlacement::AtNode:
    case ERowPlacement::OnRow:
        r = freeOrInsert(rowA);
        break;
    case ERowPlacement::Between: {
        // A missing second row counts as 0 here: rows 2 and -1 search from 0 to 2.
        const int32_t low = std::min(rowA, std::max(rowB, 0));
        const int32_t high = std::max(rowA, rowB);
        // One less than low means that no row was found, and the loop stops at the first free one.
        // For rows 2 and 4, all taken, the line goes to row 3 and the old row 3 becomes 4.
        r = low - 1;
        for (int32_t j = low; j <= high && r < low; ++j)
            if (free(j)) r = j;
        // When both rows are the same, low + 1 was outside the search and may be free, hence the
        // new test.
        if (r < low) r = freeOrInsert(low + 1);
        break;
    }
    default:
        // The right end's x is used so that items anywhere left of it are cleared. The area
        // answers with a y: 80 at a distance of 20 is row 4.
        r = freeOrInsert(FreeRowBelow(std::max(s->x, e->x)) / layerDistance_);
        break;
    }
    Take(line, r);
    for (CNode* node : {s, e}) {
        if (node->placed) continue;
        node->row = r;
        node->y = r * layerDistance_;
        node->placed = 1;
    }
}

// Ends at one point or on one row keep that row where possible, ends in one column take the middle
// row, and others look for a channel between their rows.
void CRowLayout::PlaceNewRelationLine(CLine& line) {
    const CNode* h = line.fromNode;
    const CNode* g = line.toNode;
    if (!h || !g) return;
    const int32_t rh = layerDistance_;
    if (h->y == g->y && h->x == g->x) {
        line.row = h->row;
        line.y = h->y;
    } else if (h->y == g->y) {
        if (!RunTaken(line, g->y)) {
            line.row = h->row;
            line.y = h->y;
        } else {
            // A row is inserted only if the next one is taken too; either way the line ends up one
            // row below its nodes.
            if (RunTaken(line, g->y + rh)) InsertRows(g->row + 1, 1);
            line.row = h->row + 1;
            line.y = h->y + rh;
        }
    } else if (h->x == g->x) {
        // Integer division rounds down: rows 2 and 5 give 3.
        Take(line, (g->row + h->row) / 2);
    } else {
        const CNode* top = h->y < g->y ? h : g;
        const CNode* bottom = top == h ? g : h;
        int32_t y = -1;
        // Both ends' own rows are left out. For rows 2 and 5 at a distance of 20 the candidates
        // are y 60 and 80, and the first free one wins.
        for (int32_t candidate = top->y + rh; candidate < bottom->y && y < 0; candidate += rh)
            if (!RunTaken(line, candidate)) y = candidate;
        // Between neighbouring rows there is no channel: an end's own row may still be free.
        if (y < 0 && top->y + rh >= bottom->y) {
            if (!RunTaken(line, bottom->y))
                y = bottom->y;
            else if (!RunTaken(line, top->y))
                y = top->y;
        }
        if (y < 0) {
            // The top node stays and the bottom one moves down, so the row directly under the top
            // node is now empty.
            InsertRows(top->row + 1, 1);
            y = top->y + rh;
        }
        line.y = y;
        line.row = y / rh;
    }
    line.positioned = 1;
}

// On false the line is left unchanged, and the caller has to find it another row.
bool CRowLayout::KeepRow(CLine& line, int32_t row) {
    const CNode* tail = line.fromNode;
    const CNode* head = line.toNode;
    if (!tail || !head || tail->x == head->x || row < 0 || RunTaken(line, row * layerDistance_))
        return false;
    Take(line, row);
    return true;
}

void CRowLayout::PlaceRelationLines() {
    for (auto& owned : network_.lines) {
        CLine& line = *owned;
        const CNode* q = line.fromNode;
        const CNode* r = line.toNode;
        if (!line.AsRelatLine() || line.removed || !q || !r) continue;
        // Ends in one column leave no run to find room for, so the line takes its start's row
        // untested.
        if (q->x == r->x) {
            area_.Removed(line);
            line.row = q->row;
            if (line.y != -1) line.y = line.row * layerDistance_;
            line.positioned = 1;
            area_.Positioned(line);
            continue;
        }
        // A line keeps its row while that row is free, so a second confirmation moves nothing.
        if (line.positioned && line.y != -1 && RunFree(line, line.row, false)) {
            // Changes nothing if y already fits the row; otherwise it brings y in line.
            Move(line, line.row);
            continue;
        }
        const int32_t b = std::min(q->row, r->row);
        const int32_t d = std::max(q->row, r->row);
        int32_t row = b - 1;
        for (int32_t j = b; j <= d && row < b; ++j)
            if (RunFree(line, j, false)) row = j;
        if (row < b) {
            // The line itself may be shifted by this. The area's keys shift with it, so Move can
            // still find and remove it.
            InsertRows(b + 1, 1);
            row = b + 1;
        }
        Move(line, row);
    }
    ForEachExpanded(network_, [](CBaseProject& inner) { CRowLayout(inner).PlaceRelationLines(); });
}

}  // namespace tarnevo
