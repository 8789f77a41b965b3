#pragma once

#include <QPainter>

#include "platform/Canvas.h"

namespace tarnevo {

// The diagrams' canvas on a QPainter (screen, off-screen image, printer). The painter is
// borrowed; the caller keeps it alive while the canvas is in use.
class CPainterCanvas : public Canvas {
public:
    CPainterCanvas(QPainter& painter, CRect clipBox);

    void SetPen(const CPen& pen) override;
    void SetBrush(const CBrush& brush) override;
    void SetFont(const CFontRecord& font) override;
    void SetTextColour(CColour colour) override;
    void SetXorMode(bool on) override;

    void DrawLine(CPoint from, CPoint to) override;
    void DrawPolyline(const std::vector<CPoint>& points) override;
    void DrawPolygon(const std::vector<CPoint>& points) override;
    void DrawRect(const CRect& rect) override;
    void FillRect(const CRect& rect, CColour colour) override;
    void DrawEllipse(const CRect& bounds) override;
    void DrawArc(const CRect& bounds, CPoint start, CPoint end) override;

    CSize TextExtent(const std::string& text) override;
    void DrawText(CPoint topLeft, const std::string& text) override;
    void DrawTextInRect(const CRect& rect, const std::string& text, unsigned flags) override;

    CRect ClipBox() const override { return clip_; }

    // The Qt font for a stored font record (shared with widgets that show the same fonts).
    static QFont ToQFont(const CFontRecord& font);
    static QColor ToQColor(CColour colour);

private:
    QPainter& painter_;
    CRect clip_;
    QColor textColour_;
};

}  // namespace tarnevo
