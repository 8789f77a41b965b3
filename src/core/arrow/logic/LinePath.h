#pragma once

#include <vector>

#include "platform/Geometry.h"

namespace tarnevo {

// A segment of a line path, from `from` to `to`; vertical runs are the ones that hop.
struct CRun {
    CPoint from;
    CPoint to;
    bool Vertical() const { return from.x == to.x && from.y != to.y; }
};

// Where a line of an arrow diagram runs: from the tail P1 down or up to P3, along its row to
// P4, and on to the head P2. A single line (both ends at one x) is one vertical run P1 -> P2;
// P3 and P4 then equal P1 and P2.
struct CLinePath {
    CPoint p1;
    CPoint p3;
    CPoint p4;
    CPoint p2;
    bool single = false;

    // The runs that have a length, tail to head.
    std::vector<CRun> Runs() const;
    // The run that ends at the head (for the arrow head): P4 -> P2, or P3 -> P4 when that one
    // has no length, or P1 -> P2 for a single line.
    CRun LastRun() const;
    // The box of every point of the path.
    CRect Bounds() const;
    // The horizontal run (P3 -> P4) exists and has a length.
    bool HasHorizontalRun() const { return !single && p3.x != p4.x; }
};

}  // namespace tarnevo
