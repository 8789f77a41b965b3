#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/Canvas.h"

namespace tarnevo {

// A canvas that writes an SVG 1.1 picture, so any diagram can be exported without a GUI.
// Text stays text (font family, pixel size, weight, italic). The picture shows the clip box
// (its viewBox), drawn `scale` times its size; figures outside it are kept but not shown.
// Text widths are estimated, the same on every machine: a CJK or other wide character is one
// em, any other character 0.55 em; a line is 1.25 em high with its baseline 1 em below its top.
// Exclusive-or drawing has no meaning in a file and is ignored.
class SvgCanvas : public Canvas {
public:
    static constexpr size_t kUnlimited = static_cast<size_t>(-1);

    // Figures beyond `maxBytes` of SVG text are not kept, and Full() says so: a picture too
    // large to write does not take the memory first.
    explicit SvgCanvas(CRect clipBox, double scale = 1.0, size_t maxBytes = kUnlimited);

    void SetClipBox(const CRect& clipBox) { clip_ = clipBox; }
    // The whole SVG document; incomplete when Full().
    std::string Document() const;
    bool Full() const { return full_; }

    void SetPen(const CPen& pen) override { pen_ = pen; }
    void SetBrush(const CBrush& brush) override { brush_ = brush; }
    void SetFont(const CFontRecord& font) override;
    void SetTextColour(CColour colour) override { textColour_ = colour; }
    void SetXorMode(bool) override {}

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

    // The font's character height in pixels (a positive record height is a cell height).
    static int PixelSize(const CFontRecord& font);
    // Text escaped for XML content and attribute values; invalid UTF-8 and characters XML
    // cannot hold become U+FFFD.
    static std::string Escape(const std::string& text);

private:
    std::string StrokeAttributes() const;
    std::string FillAttribute() const;
    std::string TextAttributes() const;
    int EstimatedWidth(const std::string& text) const;
    std::vector<std::string> WrapLines(const std::string& text, int width, bool wrap) const;
    void TextLine(int x, int baseline, const char* anchor, const std::string& text);
    void Add(const std::string& element);

    CRect clip_;
    double scale_;
    CPen pen_;
    CBrush brush_;
    CFontRecord font_;
    int fontPixels_ = 12;
    CColour textColour_ = 0;
    std::string body_;
    size_t maxBytes_;
    bool full_ = false;
};

}  // namespace tarnevo
