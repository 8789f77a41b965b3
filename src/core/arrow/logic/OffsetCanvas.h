#pragma once

#include "platform/Canvas.h"

namespace tarnevo {

// A canvas seen through a scroll offset: figures given in view coordinates reach the target
// moved by -offset, and the clip box is reported in view coordinates. The target must outlive
// this canvas.
class COffsetCanvas : public Canvas {
public:
    COffsetCanvas(Canvas& target, CPoint offset) : target_(target), offset_(offset) {}

    void SetPen(const CPen& pen) override { target_.SetPen(pen); }
    void SetBrush(const CBrush& brush) override { target_.SetBrush(brush); }
    void SetFont(const CFontRecord& font) override { target_.SetFont(font); }
    void SetTextColour(CColour colour) override { target_.SetTextColour(colour); }
    void SetXorMode(bool on) override { target_.SetXorMode(on); }

    void DrawLine(CPoint from, CPoint to) override;
    void DrawPolyline(const std::vector<CPoint>& points) override;
    void DrawPolygon(const std::vector<CPoint>& points) override;
    void DrawRect(const CRect& rect) override;
    void FillRect(const CRect& rect, CColour colour) override;
    void DrawEllipse(const CRect& bounds) override;
    void DrawArc(const CRect& bounds, CPoint start, CPoint end) override;
    CSize TextExtent(const std::string& text) override { return target_.TextExtent(text); }
    void DrawText(CPoint topLeft, const std::string& text) override;
    void DrawTextInRect(const CRect& rect, const std::string& text, unsigned flags) override;
    CRect ClipBox() const override;

private:
    CPoint Move(CPoint p) const { return CPoint{p.x - offset_.x, p.y - offset_.y}; }
    CRect Move(const CRect& r) const {
        return CRect{r.left - offset_.x, r.top - offset_.y, r.right - offset_.x,
                     r.bottom - offset_.y};
    }
    std::vector<CPoint> Move(const std::vector<CPoint>& points) const;

    Canvas& target_;
    CPoint offset_;
};

}  // namespace tarnevo
