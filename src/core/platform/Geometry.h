/*
 * Plain integer value types for points, sizes and rectangles, shared by layout, hit tests and
 * drawing.
 */
#pragma once

#include <algorithm>

namespace tarnevo {

struct CPoint {
    int x = 0;
    int y = 0;
    bool operator==(const CPoint&) const = default;
};

struct CSize {
    int cx = 0;
    int cy = 0;
    bool operator==(const CSize&) const = default;
};

// A rectangle with inclusive left/top and exclusive right/bottom edges.
struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // Negative when the edges are swapped, as in a drag to the left; Normalized puts them in order
    // first.
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Contains(CPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    // Rectangles that merely touch do not intersect: for 0..10 and 10..20 the larger left and the
    // smaller right are both 10. An empty rectangle intersects nothing.
    bool Intersects(const CRect& o) const {
        return std::max(left, o.left) < std::min(right, o.right) &&
               std::max(top, o.top) < std::min(bottom, o.bottom);
    }
    CRect Normalized() const {
        return CRect{std::min(left, right), std::min(top, bottom), std::max(left, right),
                     std::max(top, bottom)};
    }
    // Negative amounts shrink the rectangle and can turn it inside out.
    CRect Inflated(int dx, int dy) const { return CRect{left - dx, top - dy, right + dx, bottom + dy}; }
    bool operator==(const CRect&) const = default;
};

}  // namespace tarnevo
