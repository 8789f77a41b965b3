/*
 * Gives the nodes and lines of a network their rows, with y as row times the layer distance. A
 * placement looks for a free row with RunFree or RunTaken; where none fits, InsertRows pushes the
 * lower items down and the gap is used. Row and y must change together, because the searches
 * compare y while the shifts select by row. Insertion, recomputation and the placing of relation
 * lines go on into expanded sub-projects.
 */
#include "arrow/RowLayout.h"

#include <algorithm>
#include <utility>

#include "arrow/DiagramScale.h"
#include "arrow/RowItems.h"
#include "model/ChildProject.h"
#include "model/MainProject.h"

namespace tarnevo {

namespace {

// At this distance y still fits an int32_t up to row 214748.
constexpr int32_t kMaxLayerDistance = 10000;

// Left and top belong to the area, right and bottom do not, so an area without width holds no
// point.
bool Inside(const CRowRect& r, int32_t x, int32_t y) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

bool Intersect(const CRowRect& a, const CRowRect& b) {
    return std::max(a.left, b.left) < std::min(a.right, b.right) &&
           std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

// Visits direct children only; deeper levels are reached because the callers' functions build a
// layout for the child and recurse.
void ForEachExpanded(CBaseProject& network, const std::function<void(CBaseProject&)>& f) {
    for (auto& [code, work] : network.workMap)
        if (CChildProject* child = work->AsChildProject())
            if (child->expanded) f(child->network);
}

}  // namespace

// scan_ is built with layerDistance_, which therefore has to be declared before it.
CRowLayout::CRowLayout(CBaseProject& network)
    : network_(network), layerDistance_(LayerDistance(network)), scan_(network, layerDistance_) {}

int32_t CRowLayout::LayerDistance(const CBaseProject& network) {
    // The lower bound of 1 also keeps the divisions by the layer distance from dividing by zero.
    return std::clamp(CDiagramScale::Of(network).layerDistance, 1, kMaxLayerDistance);
}

// With the node at y 40, a positioned line into it at 60 and a distance of 20, the result is 80.
int32_t CRowLayout::BelowLinesInto(const CNode& node, int32_t layerDistance) {
    int32_t lowest = node.y;
    for (const CLine* line : node.inLines)
        if (line->positioned && !line->removed) lowest = std::max(lowest, line->y);
    return lowest + layerDistance;
}

bool CRowLayout::AreaOccupied(CRowRect rect, const CLine* exceptLine, const CNode* exceptNode,
                              const CNode* exceptOther) const {
    // The rectangle is a copy, so corners given in reverse can be swapped here.
    if (rect.left > rect.right) std::swap(rect.left, rect.right);
    if (rect.top > rect.bottom) std::swap(rect.top, rect.bottom);
    bool occupied = false;
    const auto node = [&](const CNode& n) {
        occupied = occupied || (CRowItems::Counts(n) && &n != exceptNode && &n != exceptOther &&
                                Inside(rect, n.x, n.y));
    };
    const auto line = [&](const CLine& l) {
        if (occupied || &l == exceptLine || !CRowItems::Counts(l)) return;
        // A line takes up a band of 2 above and below its y, cut by 2 at both ends so that lines
        // meeting at a node do not collide. A run of 4 or less therefore occupies nothing.
        const CRowRect run{CRowItems::RunLow(l) + 2, l.y - 2, CRowItems::RunHigh(l) - 2, l.y + 2};
        occupied = Intersect(run, rect);
    };
    // The network's own items and its expanded sub-projects: the drawn lists can be stale
    // while a change is still under way.
    CRowItems::ForEachNode(network_, node);
    CRowItems::ForEachLine(network_, line);
    return occupied;
}

// Opens `count` empty rows at `row`. With distance 20, inserting one row at 3 moves a node from
// row 3, y 60, to row 4, y 80, and leaves row 2 alone. Items without a place are skipped.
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
        // A y of -1 marks a line that shows no row; it must survive the shift, though the row
        // number still moves.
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
    // The same row number is passed on, so an expanded sub-project opens its gap at the same row.
    ForEachExpanded(network_, [row, count](CBaseProject& inner) {
        CRowLayout(inner).InsertRows(row, count);
    });
}

// Takes the rows as given and derives y again from the current layer distance.
void CRowLayout::RowsToY() {
    for (auto& node : network_.nodes) node->y = node->row * layerDistance_;
    // A vertical line has no row of its own to show.
    for (auto& line : network_.lines)
        if (line->y != -1) line->y = line->row * layerDistance_;
    ForEachExpanded(network_, [](CBaseProject& inner) { CRowLayout(inner).RowsToY(); });
}

// Both ends must be set, as they are read without a test.
bool CRowLayout::RunFree(const CLine& line, int32_t row, bool narrowed) const {
    const CNode* tail = line.fromNode;
    const CNode* head = line.toNode;
    const int32_t y = row * layerDistance_;
    CRowRect rect{std::min(tail->x, head->x), y - 2, std::max(tail->x, head->x), y + 2};
    if (narrowed) {
        rect.left += 2;
        // Keeps a short run from turning inside out, which AreaOccupied would swap into a real
        // area. For x 10 to 12, left and right both become 12 and the area is empty.
        rect.right = std::max(rect.left, rect.right - 2);
    }
    // The work's own ends are never in the way; a relation line's runs from its ends.
    const bool occupied = narrowed ? AreaOccupied(rect, &line, nullptr)
                                   : AreaOccupied(rect, &line, tail, head);
    // The two corners where the line would turn towards its ends must also be clear of other nodes
    // and of line ends that belong to other nodes.
    return !occupied && !scan_.NodeAt(tail->x, y, tail) && !scan_.NodeAt(head->x, y, head) &&
           !scan_.LineEndAt(tail->x, y, tail, &line) && !scan_.LineEndAt(head->x, y, head, &line);
}

bool CRowLayout::RunTaken(const CLine& line, int32_t y) const { return scan_.RunTaken(line, y); }

void CRowLayout::Take(CLine& line, int32_t row) {
    line.row = row;
    line.y = row * layerDistance_;
    line.positioned = 1;
}

void CRowLayout::PlaceNewWork(CLine& line, int32_t rowA, int32_t rowB, int32_t mode) {
    CNode* s = line.fromNode;
    CNode* e = line.toNode;
    if (!s || !e) return;
    const auto free = [&](int32_t r) { return RunFree(line, r, true); };
    // Returns r in both cases: if the row is taken, the insertion moves its items down and leaves
    // r itself empty.
    const auto freeOrInsert = [&](int32_t r) {
        if (!free(r)) InsertRows(r, 1);
        return r;
    };
    // A row asked for that no row can be (a line without one) places freely.
    if (mode != 0 && rowA < 0) mode = 0;
    int32_t r = 0;
    switch (mode) {
    case 1:
    case 2:
        // These modes take the row as asked, without testing whether it is free.
        r = rowA;
        break;
    case 3:
    case 4:
        r = freeOrInsert(rowA + 1);
        break;
    case 5:
    case 7:
        r = freeOrInsert(rowA);
        break;
    case 6: {
        // Tries the rows between the two from the top, with low - 1 meaning none found. For rows 5
        // and 2 it tests 2, 3, 4, 5 and otherwise opens a new row 3. A negative rowB counts as 0.
        const int32_t low = std::min(rowA, std::max(rowB, 0));
        const int32_t high = std::max(rowA, rowB);
        r = low - 1;
        for (int32_t j = low; j <= high && r < low; ++j)
            if (free(j)) r = j;
        if (r < low) r = freeOrInsert(low + 1);
        break;
    }
    default:
        // FreeRowBelow gives a y, and the division makes it a row: 80 at distance 20 is row 4. The
        // end further right is asked about.
        r = freeOrInsert(FreeRowBelow(std::max(s->x, e->x)) / layerDistance_);
        break;
    }
    Take(line, r);
    // An end that already has a place keeps it; a new one takes the line's row. This comes after
    // any insertion, which would skip unplaced nodes.
    for (CNode* node : {s, e}) {
        if (node->placed) continue;
        node->row = r;
        node->y = r * layerDistance_;
        node->placed = 1;
    }
}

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
            // Both ends lie above the inserted row, so they stay and the line runs one row below
            // them.
            if (RunTaken(line, g->y + rh)) InsertRows(g->row + 1, 1);
            line.row = h->row + 1;
            line.y = h->y + rh;
        }
    } else if (h->x == g->x) {
        // A vertical line gets the middle row: between rows 2 and 5 that is 3.
        Take(line, (g->row + h->row) / 2);
    } else {
        const CNode* top = h->y < g->y ? h : g;
        const CNode* bottom = top == h ? g : h;
        int32_t y = -1;
        // Tries the rows strictly between the ends, from the top. With y 20 and 80 and distance 20
        // these are 40 and 60; -1 means none was free.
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
            // The upper end keeps its row while the lower one moves down, so the row just below
            // the upper end is now empty.
            InsertRows(top->row + 1, 1);
            y = top->y + rh;
        }
        line.y = y;
        line.row = y / rh;
    }
    line.positioned = 1;
}

// Goes through the lines in stored order, so later lines see the rows taken by earlier ones.
// Works, removed lines and lines lacking an end are left alone.
void CRowLayout::PlaceRelationLines() {
    for (auto& owned : network_.lines) {
        CLine& line = *owned;
        const CNode* q = line.fromNode;
        const CNode* r = line.toNode;
        if (!line.AsRelatLine() || line.removed || !q || !r) continue;
        if (q->x == r->x) {
            line.row = q->row;
            // A y of -1 is kept, so a vertical line goes on showing no row.
            if (line.y != -1) line.y = line.row * layerDistance_;
            line.positioned = 1;
            continue;
        }
        // A line keeps its row while that row is free, so a second confirmation moves nothing.
        if (line.positioned && line.y != -1 && RunFree(line, line.row, false)) {
            Take(line, line.row);
            continue;
        }
        const int32_t b = std::min(q->row, r->row);
        const int32_t d = std::max(q->row, r->row);
        // b - 1 stands for no free row yet. Between rows 2 and 4 it tries 2, 3, 4; if all are
        // taken, a new row 3 is opened, which also moves the lower end to 5.
        int32_t row = b - 1;
        for (int32_t j = b; j <= d && row < b; ++j)
            if (RunFree(line, j, false)) row = j;
        if (row < b) {
            InsertRows(b + 1, 1);
            row = b + 1;
        }
        Take(line, row);
    }
    ForEachExpanded(network_, [](CBaseProject& inner) { CRowLayout(inner).PlaceRelationLines(); });
}

}  // namespace tarnevo
