/*
 * Builds arrowheads as three points from the last run of a line; the two line kinds differ only in
 * the sizes they pass to Triangle.
 */
#include "arrow/logic/ArrowHead.h"

namespace tarnevo {

std::vector<CPoint> CArrowHead::Triangle(const CRun& run, int length, int halfWidth) {
    const CPoint tip = run.to;
    // Runs are level or upright, so the direction is one of the four axes.
    int dx = 1;
    int dy = 0;
    if (run.from.x == run.to.x && run.from.y != run.to.y) {
        dx = 0;
        dy = run.to.y > run.from.y ? 1 : -1;
    } else if (run.to.x < run.from.x) {
        dx = -1;
    }
    // For a run going right to (100, 50), length 6 and half-width 1, the base centre is (94, 50)
    // and the corners are (94, 51) and (94, 49).
    const CPoint base{tip.x - dx * length, tip.y - dy * length};
    return {tip, CPoint{base.x - dy * halfWidth, base.y + dx * halfWidth},
            CPoint{base.x + dy * halfWidth, base.y - dx * halfWidth}};
}

std::vector<CPoint> CArrowHead::ForWorkLine(const CRun& lastRun, int penWidth) {
    // Integer division rounds the half-width down: pen width 3 gives 18 long and 4 half-wide.
    return Triangle(lastRun, 6 * penWidth, 3 * penWidth / 2);
}

std::vector<CPoint> CArrowHead::ForRelationLine(const CRun& lastRun) {
    return Triangle(lastRun, 6, 1);
}

}  // namespace tarnevo
