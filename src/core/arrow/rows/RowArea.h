#pragma once

#include <cstdint>

namespace tarnevo {

class CLine;
class CNode;

// A rectangle of the diagram, left/top inside and right/bottom outside once normalised.
struct CRowRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

// The area tests that row placement asks of a network, on x of the time scale and y. Two
// answers exist: a plain scan of every item (CRowScan) and an index (CRowIndex) that the
// re-layout of a whole network uses; both must give the same answers. A placement reports each
// node it places and each line it positions, so that an index can keep up.
class CRowArea {
public:
    virtual ~CRowArea() = default;

    // The y just below every placed node at or left of x and every positioned line whose run
    // starts at or left of x (a line counts by the left end of its run); at least one row.
    virtual int32_t FreeRowBelow(int32_t x) const = 0;
    // Another positioned line lies at exactly y over part of x1..x2; touching ends do not count.
    virtual bool RunBlocked(int32_t x1, int32_t x2, int32_t y, const CLine* except) const = 0;
    // A placed node lies strictly inside the straight vertical or horizontal run.
    virtual bool NodeOnRun(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const = 0;
    // A placed node other than `except` sits exactly at (x, y).
    virtual bool NodeAt(int32_t x, int32_t y, const CNode* except) const = 0;
    // A positioned line other than `except` has a run at y that ends at x on a node other than
    // `own`: a node put there would sit on that line's bend.
    virtual bool LineEndAt(int32_t x, int32_t y, const CNode* own, const CLine* except) const = 0;

    // A placed node other than the two excepted lies inside `rect`, or the run of a positioned
    // line other than `exceptLine`, narrowed by 2 at its ends and widened by 2 about its y,
    // overlaps it. `rect` must be normalised.
    virtual bool AreaOccupied(const CRowRect& rect, const CLine* exceptLine,
                              const CNode* exceptNode, const CNode* exceptOther) const = 0;

    // The line's run at y, from its tail's x to its head's x, is taken: another line runs on
    // it, a node lies inside it, or a foreign node or line end stands at either end (where an
    // unplaced end would go, or where the line bends onto an end placed elsewhere).
    bool RunTaken(const CLine& line, int32_t y) const;

    virtual void Placed(const CNode&) {}
    virtual void Positioned(const CLine&) {}
    // The line is about to leave its run: forget it there. The lowest item left of an x may
    // still count it.
    virtual void Removed(const CLine&) {}
    // Rows were inserted: every item at or below `fromY` moved down by `shift`.
    virtual void RowsInserted(int32_t /*fromY*/, int32_t /*shift*/) {}
};

}  // namespace tarnevo
