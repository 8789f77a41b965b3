#pragma once

#include "model/archive/Archive.h"
#include "platform/Geometry.h"

namespace tarnevo {

// Points, pairs and rectangles lie in the file as int32 words in member order.
inline void StoredPoint(CArchive& ar, CPoint& p) {
    int32_t x = p.x;
    int32_t y = p.y;
    ar.Int32(x);
    ar.Int32(y);
    p = CPoint{x, y};
}

inline void StoredSize(CArchive& ar, CSize& s) {
    int32_t cx = s.cx;
    int32_t cy = s.cy;
    ar.Int32(cx);
    ar.Int32(cy);
    s = CSize{cx, cy};
}

inline void StoredRect(CArchive& ar, CRect& r) {
    int32_t v[4] = {r.left, r.top, r.right, r.bottom};
    for (int32_t& w : v) ar.Int32(w);
    r = CRect{v[0], v[1], v[2], v[3]};
}

}  // namespace tarnevo
