/*
 * Turns two node centres and a row into a path that starts and ends on the nodes' outlines instead
 * of at their centres. Lines whose ends share one x go to Single. For the others p1 and p2 are
 * fixed first, and p3 and p4 take their x from them and their y from the row, which keeps the
 * three runs axis-parallel.
 */
#include "arrow/logic/LineGeometry.h"

namespace tarnevo {

CLinePath CLineGeometry::Single(CPoint tail, CPoint head, int vr) {
    CLinePath path;
    path.single = true;
    path.p1 = tail;
    path.p2 = head;
    if (tail.y < head.y) {
        path.p1.y += vr;
        path.p2.y -= vr;
    } else if (tail.y > head.y) {
        path.p1.y -= vr;
        path.p2.y += vr;
    }
    // With equal centres neither end is moved, so the path has no length and Runs gives nothing to
    // draw.
    path.p3 = path.p1;
    path.p4 = path.p2;
    return path;
}

CLinePath CLineGeometry::WorkLine(CPoint tail, CPoint head, int y, int hr, int vr) {
    if (tail.x == head.x) return Single(tail, head, vr);
    if (y < 0) y = tail.y;
    CLinePath path;
    // For tail (100,50), head (300,90), y 50, hr 20 and vr 10, p1 and p3 are both (120,50), p4 is
    // (290,50) and p2 is (290,80).
    if (y == tail.y) {
        path.p1 = {tail.x + hr, tail.y};
    } else {
        path.p1 = {tail.x + hr / 2, y < tail.y ? tail.y - vr : tail.y + vr};
    }
    path.p3 = {path.p1.x, y};
    if (y == head.y) {
        path.p2 = {head.x - hr, head.y};
    } else {
        path.p2 = {head.x - hr / 2, y < head.y ? head.y - vr : head.y + vr};
    }
    path.p4 = {path.p2.x, y};
    return path;
}

CLinePath CLineGeometry::RelationLine(CPoint tail, CPoint head, int y, int hr, int vr) {
    if (tail.x == head.x) return Single(tail, head, vr);
    if (y < 0) y = tail.y;
    CLinePath path;
    if (y == tail.y)
        path.p1 = {tail.x + hr, tail.y};
    else
        path.p1 = {tail.x, y < tail.y ? tail.y - vr : tail.y + vr};
    path.p3 = {path.p1.x, y};
    if (y == head.y)
        path.p2 = {head.x - hr, head.y};
    else
        path.p2 = {head.x, y < head.y ? head.y - vr : head.y + vr};
    path.p4 = {path.p2.x, y};
    return path;
}

}  // namespace tarnevo
