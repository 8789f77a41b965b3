/*
 * Each drawing call becomes a Call that starts as a snapshot of the current pen, brush, font, text
 * colour and xor mode, gains its own geometry or text, and is appended to calls. Setters leave no
 * entry, so a state change shows only in figures drawn after it. Of and Texts filter that log by
 * op name and return copies.
 */
#include "RecordingCanvas.h"

namespace tarnevo::test {

RecordingCanvas::Call RecordingCanvas::Make(const std::string& op) const {
    Call c;
    c.op = op;
    c.pen = pen_;
    c.brush = brush_;
    c.font = font_;
    c.textColour = textColour_;
    c.xorMode = xor_;
    return c;
}

void RecordingCanvas::DrawLine(CPoint from, CPoint to) {
    Call c = Make("line");
    c.points = {from, to};
    calls.push_back(c);
}

void RecordingCanvas::DrawPolyline(const std::vector<CPoint>& points) {
    Call c = Make("polyline");
    c.points = points;
    calls.push_back(c);
}

void RecordingCanvas::DrawPolygon(const std::vector<CPoint>& points) {
    Call c = Make("polygon");
    c.points = points;
    calls.push_back(c);
}

void RecordingCanvas::DrawRect(const CRect& rect) {
    Call c = Make("rect");
    c.rect = rect;
    calls.push_back(c);
}

void RecordingCanvas::FillRect(const CRect& rect, CColour colour) {
    Call c = Make("fill");
    c.rect = rect;
    // Overrides the brush in this record only; brush_ keeps its value, so a later rect still
    // reports the brush last set.
    c.brush = CBrush::Solid(colour);
    calls.push_back(c);
}

void RecordingCanvas::DrawEllipse(const CRect& bounds) {
    Call c = Make("ellipse");
    c.rect = bounds;
    calls.push_back(c);
}

void RecordingCanvas::DrawArc(const CRect& bounds, CPoint start, CPoint end) {
    Call c = Make("arc");
    c.rect = bounds;
    c.points = {start, end};
    calls.push_back(c);
}

CSize RecordingCanvas::TextExtent(const std::string& text) {
    int width = 0;
    for (size_t i = 0; i < text.size();) {
        const unsigned char ch = static_cast<unsigned char>(text[i]);
        // The UTF-8 lead byte gives the sequence length, so a multibyte character is measured
        // once: "aé" is three bytes but 8 + 16 = 24 wide.
        const size_t n = ch < 0x80 ? 1 : ch >= 0xF0 ? 4 : ch >= 0xE0 ? 3 : 2;
        width += n == 1 ? 8 : 16;
        i += n;
    }
    return CSize{width, 16};
}

void RecordingCanvas::DrawText(CPoint topLeft, const std::string& text) {
    Call c = Make("text");
    c.points = {topLeft};
    c.text = text;
    calls.push_back(c);
}

void RecordingCanvas::DrawTextInRect(const CRect& rect, const std::string& text, unsigned flags) {
    // Shares its op with DrawText so that Texts returns both; here points stays empty and rect
    // holds the position.
    Call c = Make("text");
    c.rect = rect;
    c.text = text;
    c.flags = flags;
    calls.push_back(c);
}

std::vector<RecordingCanvas::Call> RecordingCanvas::Of(const std::string& op) const {
    std::vector<Call> out;
    for (const Call& c : calls) {
        if (c.op == op) out.push_back(c);
    }
    return out;
}

std::vector<std::string> RecordingCanvas::Texts() const {
    std::vector<std::string> out;
    for (const Call& c : calls) {
        if (c.op == "text") out.push_back(c.text);
    }
    return out;
}

}  // namespace tarnevo::test
