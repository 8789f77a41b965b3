/*
 * Forwards each drawing call to a target canvas after shifting its coordinates, so callers can
 * draw in view coordinates whatever the scroll position. Points, rectangles and point lists pass
 * through the Move overloads, which subtract the offset; ClipBox goes the other way and adds it.
 * The two directions must stay exact opposites, or visibility tests would be made against the
 * wrong area.
 */
#include "arrow/logic/OffsetCanvas.h"

namespace tarnevo {

std::vector<CPoint> COffsetCanvas::Move(const std::vector<CPoint>& points) const {
    std::vector<CPoint> moved;
    moved.reserve(points.size());
    for (const CPoint p : points) moved.push_back(Move(p));
    return moved;
}

void COffsetCanvas::DrawLine(CPoint from, CPoint to) { target_.DrawLine(Move(from), Move(to)); }
void COffsetCanvas::DrawPolyline(const std::vector<CPoint>& points) {
    target_.DrawPolyline(Move(points));
}
void COffsetCanvas::DrawPolygon(const std::vector<CPoint>& points) {
    target_.DrawPolygon(Move(points));
}
void COffsetCanvas::DrawRect(const CRect& rect) { target_.DrawRect(Move(rect)); }
void COffsetCanvas::FillRect(const CRect& rect, CColour colour) {
    target_.FillRect(Move(rect), colour);
}
void COffsetCanvas::DrawEllipse(const CRect& bounds) { target_.DrawEllipse(Move(bounds)); }
void COffsetCanvas::DrawArc(const CRect& bounds, CPoint start, CPoint end) {
    target_.DrawArc(Move(bounds), Move(start), Move(end));
}
void COffsetCanvas::DrawText(CPoint topLeft, const std::string& text) {
    target_.DrawText(Move(topLeft), text);
}
void COffsetCanvas::DrawTextInRect(const CRect& rect, const std::string& text, unsigned flags) {
    target_.DrawTextInRect(Move(rect), text, flags);
}

// With an offset of (0, 500), a target clip from y 0 to 600 is reported as 500 to 1100, and a
// figure at y 700 is drawn at 200.
CRect COffsetCanvas::ClipBox() const {
    const CRect clip = target_.ClipBox();
    return CRect{clip.left + offset_.x, clip.top + offset_.y, clip.right + offset_.x,
                 clip.bottom + offset_.y};
}

}  // namespace tarnevo
