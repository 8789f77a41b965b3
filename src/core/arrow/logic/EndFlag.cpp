/*
 * Computes the flag's outline from a node centre and radii, and draws it where it meets the clip
 * box. Shown is a separate test that Draw does not make, so the caller has to ask first.
 */
#include "arrow/logic/EndFlag.h"

#include <algorithm>
#include <cmath>

#include "model/MainProject.h"

namespace tarnevo {

// The points start at the node's right edge and climb a slanted pole. For centre (0, 0) and both
// radii 9 they are (9, 0), (14, -9), (19, -18), (34, -18), (29, -9) and (14, -9).
std::vector<CPoint> CEndFlag::Outline(CPoint c, int hr, int vr) {
    const double t = std::tan(M_PI / 6.0);
    const auto at = [&](double fx, int dy) {
        return CPoint{c.x + static_cast<int>(std::lround(hr * fx)), c.y + dy};
    };
    return {at(1.0, 0),          at(1.0 + t, -vr),       at(1.0 + 2 * t, -2 * vr),
            at(2.6 + 2 * t, -2 * vr), at(2.6 + t, -vr), at(1.0 + t, -vr)};
}

bool CEndFlag::Shown(const CMainProject& project) {
    return project.firstNode && project.lastNode && !project.displayWorks.empty();
}

void CEndFlag::Draw(Canvas& canvas, CPoint centre, int hr, int vr) {
    const std::vector<CPoint> outline = Outline(centre, hr, vr);
    // Starts from the first point, not from zeros, which would stretch the box to the origin.
    CRect box{outline[0].x, outline[0].y, outline[0].x + 1, outline[0].y + 1};
    for (const CPoint p : outline) {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x + 1);
        box.bottom = std::max(box.bottom, p.y + 1);
    }
    if (!canvas.RectVisible(box)) return;
    canvas.SetPen(CPen{EPenStyle::Solid, 1, Rgb(0, 0, 0)});
    canvas.SetBrush(CBrush::Solid(Rgb(255, 0, 0)));
    canvas.DrawPolygon(outline);
}

}  // namespace tarnevo
