#pragma once

#include <string>
#include <vector>

#include "platform/Canvas.h"

namespace tarnevo::test {

// A canvas that records every drawing call as a line of text plus the figure's points, so a
// test can assert what a view drew without pixels. Text extents are 8 units per byte of
// ASCII and 16 per other character, 16 high.
class RecordingCanvas : public Canvas {
public:
    struct Call {
        std::string op;  // "line", "polyline", "polygon", "rect", "fill", "ellipse", "arc", "text"
        std::vector<CPoint> points;
        CRect rect;
        std::string text;
        unsigned flags = 0;
        CPen pen;
        CBrush brush;
        CColour textColour = 0;
        CFontRecord font;
        bool xorMode = false;
    };

    explicit RecordingCanvas(CRect clip = CRect{-1000000, -1000000, 1000000, 1000000})
        : clip_(clip) {}

    std::vector<Call> calls;

    void SetPen(const CPen& pen) override { pen_ = pen; }
    void SetBrush(const CBrush& brush) override { brush_ = brush; }
    void SetFont(const CFontRecord& font) override { font_ = font; }
    void SetTextColour(CColour colour) override { textColour_ = colour; }
    void SetXorMode(bool on) override { xor_ = on; }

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

    // The calls of one kind, in drawing order.
    std::vector<Call> Of(const std::string& op) const;
    // Every text drawn, in order.
    std::vector<std::string> Texts() const;

private:
    Call Make(const std::string& op) const;

    CRect clip_;
    CPen pen_;
    CBrush brush_;
    CFontRecord font_;
    CColour textColour_ = 0;
    bool xor_ = false;
};

}  // namespace tarnevo::test
