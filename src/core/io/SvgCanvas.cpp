/*
 * Turns drawing calls into SVG elements, kept as text in body_ until Document() wraps them in a
 * root element sized from the clip box and the scale. The pen, brush, font and text colour a
 * figure uses are written into its element as it is drawn, so a later setter changes only later
 * figures. Each element passes through Add(), which holds the byte limit. Text goes a longer way:
 * it is split into lines by estimated widths, placed by baseline, then decoded and escaped so that
 * damaged input still gives valid XML.
 */
#include "io/SvgCanvas.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>

namespace tarnevo {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr double kNarrowEm = 0.55;

// One code point from `text` at `pos` (advanced past it); a malformed sequence gives U+FFFD
// and skips one byte, so damaged text from a file still ends up as valid XML.
char32_t NextCodePoint(const std::string& text, size_t& pos) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    int extra = 0;
    char32_t cp = 0;
    // The top bits of the lead byte tell how many continuation bytes follow, and its low bits
    // start the value. E2 82 AC gives extra 2 and cp 2, then 0x82, then 0x20AC, the euro sign.
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        ++pos;
        return kReplacement;
    }
    // The sum is the index of the last byte needed, so a sequence cut off by the end of the text
    // stops here, before the loop could read past it.
    if (pos + static_cast<size_t>(extra) >= text.size()) {
        ++pos;
        return kReplacement;
    }
    for (int i = 1; i <= extra; ++i) {
        const unsigned char c = byte(pos + static_cast<size_t>(i));
        // A continuation byte has the form 10xxxxxx. Skipping only the lead when one is missing
        // keeps the character that follows: C3 41 gives U+FFFD and then "A".
        if ((c & 0xC0) != 0x80) {
            ++pos;
            return kReplacement;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    // Indexed by the number of continuation bytes: the smallest value that needs that length. C0
    // BC would decode to 0x3C in two bytes, below 0x80, so it is rejected as overlong; surrogates
    // and values above 0x10FFFF are rejected with it.
    static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return kReplacement;
    }
    pos += static_cast<size_t>(extra) + 1;
    return cp;
}

// The reverse of NextCodePoint. It checks nothing, so the caller must pass a valid code point, as
// NextCodePoint returns.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Characters set one em wide: CJK ideographs, kana, hangul, full-width forms.
bool IsWide(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
           (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

std::string Num(double value) {
    // Whole numbers are written without a decimal point, and a negative zero comes out as "0".
    if (std::abs(value - std::round(value)) < 1e-9) return std::to_string(std::lround(value));
    char buffer[32];
    // to_chars ignores the locale, so the separator is a point, as SVG needs. Three decimals are
    // written and trailing zeros dropped: 12.5 becomes "12.500" and then "12.5".
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
    std::string s(buffer, result.ptr);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

std::string Colour(CColour c) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string s = "#";
    for (uint8_t part : {RedOf(c), GreenOf(c), BlueOf(c)}) {
        s += kHex[part >> 4];
        s += kHex[part & 0xF];
    }
    return s;
}

std::string Points(const std::vector<CPoint>& points) {
    std::string s;
    for (const CPoint& p : points) {
        if (!s.empty()) s += ' ';
        s += std::to_string(p.x) + ',' + std::to_string(p.y);
    }
    return s;
}

// Where the ray from the ellipse's centre through `p` meets the ellipse.
void OnEllipse(double cx, double cy, double rx, double ry, CPoint p, double& x, double& y) {
    double dx = p.x - cx;
    double dy = p.y - cy;
    if (dx == 0 && dy == 0) dx = 1;  // no direction: start at the right
    // Scales the ray so that its end satisfies the ellipse equation: with rx 50 and a point 100 to
    // the right of the centre, t is 0.5 and x lands 50 from the centre. Both radii must be
    // non-zero.
    const double t = 1.0 / std::sqrt((dx / rx) * (dx / rx) + (dy / ry) * (dy / ry));
    x = cx + t * dx;
    y = cy + t * dy;
}

}  // namespace

SvgCanvas::SvgCanvas(CRect clipBox, double scale, size_t maxBytes)
    : clip_(clipBox), scale_(scale), maxBytes_(maxBytes) {
    // Derives fontPixels_ from the default font record, so text drawn or measured before the first
    // SetFont() call has a matching size.
    SetFont(font_);
}

int SvgCanvas::PixelSize(const CFontRecord& font) {
    if (font.height == 0) return 12;
    // Guarded: a height from a damaged file must not make a font of millions of pixels.
    const long long h = std::llabs(static_cast<long long>(font.height));
    // A positive height loses a fifth to get from cell to character height, so 20 gives 16, while
    // -20 gives 20. Integer division turns a height of 1 into 0, which the clamp below lifts to 1.
    const long long px = font.height > 0 ? h * 4 / 5 : h;
    return static_cast<int>(std::clamp<long long>(px, 1, 1000));
}

std::string SvgCanvas::Escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        // Text is decoded and encoded again rather than copied, so malformed bytes cannot reach
        // the document. Both kinds of quote are escaped because the result also goes into
        // attribute values.
        char32_t cp = NextCodePoint(text, pos);
        // XML 1.0 holds no other control characters and no U+FFFE / U+FFFF.
        if ((cp < 0x20 && cp != '\t' && cp != '\n' && cp != '\r') || cp == 0xFFFE ||
            cp == 0xFFFF)
            cp = kReplacement;
        switch (cp) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: AppendUtf8(out, cp);
        }
    }
    return out;
}

// font_ and fontPixels_ must change together: the attributes, the width estimate and the baselines
// use the pixel size, not the record's height.
void SvgCanvas::SetFont(const CFontRecord& font) {
    font_ = font;
    fontPixels_ = PixelSize(font);
}

std::string SvgCanvas::StrokeAttributes() const {
    if (pen_.style == EPenStyle::Null) return " stroke=\"none\"";
    // A width of 0 draws one pixel wide, as 1 does.
    const int width = std::clamp(pen_.width, 1, 1000);
    std::string s = " stroke=\"" + Colour(pen_.colour) + "\"";
    if (width != 1) s += " stroke-width=\"" + std::to_string(width) + "\"";
    // SVG dash lengths do not grow with the stroke, so they are multiplied by the width here: a
    // Dash pen of width 2 gives "6,6".
    const auto w = [width](int units) { return std::to_string(units * width); };
    switch (pen_.style) {
    case EPenStyle::Dash: s += " stroke-dasharray=\"" + w(3) + "," + w(3) + "\""; break;
    case EPenStyle::Dot: s += " stroke-dasharray=\"" + w(1) + "," + w(2) + "\""; break;
    case EPenStyle::DashDot:
        s += " stroke-dasharray=\"" + w(6) + "," + w(3) + "," + w(1) + "," + w(3) + "\"";
        break;
    default: break;
    }
    return s;
}

std::string SvgCanvas::FillAttribute() const {
    // A hollow brush has to be spelled out, because SVG fills a shape with black when no fill is
    // given.
    return brush_.hollow ? " fill=\"none\"" : " fill=\"" + Colour(brush_.colour) + "\"";
}

std::string SvgCanvas::TextAttributes() const {
    std::string s = " font-family=\"";
    const std::string face = font_.FaceName();
    // The face name is quoted with apostrophes because double quotes delimit the attribute itself.
    // The generic family after it serves viewers that lack the font.
    if (!face.empty()) s += "&apos;" + Escape(face) + "&apos;, ";
    s += "sans-serif\" font-size=\"" + std::to_string(fontPixels_) + "\"";
    if (font_.weight >= 600) s += " font-weight=\"bold\"";
    if (font_.italic) s += " font-style=\"italic\"";
    // Both decorations share one attribute, as XML does not allow the same attribute twice on an
    // element.
    if (font_.underline && font_.strikeOut)
        s += " text-decoration=\"underline line-through\"";
    else if (font_.underline)
        s += " text-decoration=\"underline\"";
    else if (font_.strikeOut)
        s += " text-decoration=\"line-through\"";
    // SVG paints glyphs with the fill, so the text colour goes there and the brush plays no part.
    s += " fill=\"" + Colour(textColour_) + "\"";
    return s;
}

void SvgCanvas::Add(const std::string& element) {
    // Past the limit nothing more is kept: the picture is refused whole, and the memory it
    // would take is never taken.
    if (full_ || element.size() > maxBytes_ - body_.size()) {
        // Once set, the flag stays set, so smaller elements that would still fit are dropped too
        // and body_ holds an unbroken beginning of the drawing. body_ never exceeds maxBytes_,
        // which keeps the subtraction in the test from wrapping. With a limit of 100 and 80 bytes
        // used, an element of 20 is kept and one of 30 is not.
        full_ = true;
        return;
    }
    body_ += element;
}

std::string SvgCanvas::Document() const {
    const CRect box = clip_.Normalized();
    std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n";
    // Only the outer size is scaled; the viewBox stays in logical units, so figures are written
    // with unscaled coordinates. A box of 800 by 600 at scale 2 gives width 1600, height 1200 and
    // viewBox "0 0 800 600".
    doc += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
           Num(box.Width() * scale_) + "\" height=\"" + Num(box.Height() * scale_) +
           "\" viewBox=\"" + std::to_string(box.left) + " " + std::to_string(box.top) + " " +
           std::to_string(box.Width()) + " " + std::to_string(box.Height()) + "\">\n";
    doc += body_;
    doc += "</svg>\n";
    return doc;
}

void SvgCanvas::DrawLine(CPoint from, CPoint to) {
    Add("<line x1=\"" + std::to_string(from.x) + "\" y1=\"" + std::to_string(from.y) + "\" x2=\"" +
        std::to_string(to.x) + "\" y2=\"" + std::to_string(to.y) + "\"" + StrokeAttributes() +
        "/>\n");
}

void SvgCanvas::DrawPolyline(const std::vector<CPoint>& points) {
    if (points.size() < 2) return;
    // Without fill "none" the viewer would fill the area enclosed by an open line.
    Add("<polyline points=\"" + Points(points) + "\" fill=\"none\"" + StrokeAttributes() + "/>\n");
}

void SvgCanvas::DrawPolygon(const std::vector<CPoint>& points) {
    if (points.size() < 2) return;
    Add("<polygon points=\"" + Points(points) + "\"" + FillAttribute() + StrokeAttributes() +
        "/>\n");
}

void SvgCanvas::DrawRect(const CRect& rect) {
    // SVG does not accept a negative width or height, so a rectangle given with swapped edges is
    // put in order first.
    const CRect r = rect.Normalized();
    Add("<rect x=\"" + std::to_string(r.left) + "\" y=\"" + std::to_string(r.top) + "\" width=\"" +
        std::to_string(r.Width()) + "\" height=\"" + std::to_string(r.Height()) + "\"" +
        FillAttribute() + StrokeAttributes() + "/>\n");
}

// Takes its colour from the argument and draws no outline; the current pen and brush are neither
// used nor changed.
void SvgCanvas::FillRect(const CRect& rect, CColour colour) {
    const CRect r = rect.Normalized();
    Add("<rect x=\"" + std::to_string(r.left) + "\" y=\"" + std::to_string(r.top) + "\" width=\"" +
        std::to_string(r.Width()) + "\" height=\"" + std::to_string(r.Height()) + "\" fill=\"" +
        Colour(colour) + "\" stroke=\"none\"/>\n");
}

void SvgCanvas::DrawEllipse(const CRect& bounds) {
    const CRect r = bounds.Normalized();
    Add("<ellipse cx=\"" + Num((r.left + r.right) / 2.0) + "\" cy=\"" +
        Num((r.top + r.bottom) / 2.0) + "\" rx=\"" + Num(r.Width() / 2.0) + "\" ry=\"" +
        Num(r.Height() / 2.0) + "\"" + FillAttribute() + StrokeAttributes() + "/>\n");
}

void SvgCanvas::DrawArc(const CRect& bounds, CPoint start, CPoint end) {
    const CRect r = bounds.Normalized();
    // Empty bounds would give a zero radius, by which OnEllipse divides.
    if (r.IsEmpty()) return;
    const double cx = (r.left + r.right) / 2.0;
    const double cy = (r.top + r.bottom) / 2.0;
    const double rx = r.Width() / 2.0;
    const double ry = r.Height() / 2.0;
    double x0, y0, x1, y1;
    // The two points only give directions from the centre; they need not lie on the ellipse.
    OnEllipse(cx, cy, rx, ry, start, x0, y0);
    OnEllipse(cx, cy, rx, ry, end, x1, y1);
    // Angles as the eye sees them (y up): the arc turns counter-clockwise from a0 to a1.
    const double a0 = std::atan2(-(y0 - cy), x0 - cx);
    const double a1 = std::atan2(-(y1 - cy), x1 - cx);
    // The loop below brings the turn above 0 and up to a full circle. From the right (0) to the
    // top (pi/2) it is a quarter turn; the other way round, -pi/2 becomes 3*pi/2. Equal rays give
    // 0 and so a full turn.
    double turn = a1 - a0;
    while (turn <= 1e-9) turn += 2 * std::numbers::pi;
    const std::string radii = "A" + Num(rx) + " " + Num(ry) + " 0 ";
    std::string d = "M" + Num(x0) + " " + Num(y0) + " ";
    // Counter-clockwise on a y-down surface is SVG's negative-angle direction: sweep flag 0.
    if (turn >= 2 * std::numbers::pi - 1e-9) {
        // Both rays alike: the whole ellipse, in two halves (one arc cannot end where it starts).
        d += radii + "1 0 " + Num(2 * cx - x0) + " " + Num(2 * cy - y0) + " ";
        d += radii + "1 0 " + Num(x0) + " " + Num(y0);
    } else {
        // The first flag selects the longer of the two arcs joining the points, needed when the
        // turn exceeds half a circle.
        d += radii + (turn > std::numbers::pi ? "1" : "0") + " 0 " + Num(x1) + " " + Num(y1);
    }
    Add("<path d=\"" + d + "\" fill=\"none\"" + StrokeAttributes() + "/>\n");
}

int SvgCanvas::EstimatedWidth(const std::string& text) const {
    double ems = 0;
    size_t pos = 0;
    while (pos < text.size()) ems += IsWide(NextCodePoint(text, pos)) ? 1.0 : kNarrowEm;
    // Rounds up, so that a fraction of a pixel counts. The tiny subtraction stops floating-point
    // noise from raising an exact result: 20 narrow characters at 12 pixels are 132 wide, not 133.
    return static_cast<int>(std::ceil(ems * fontPixels_ - 1e-9));
}

CSize SvgCanvas::TextExtent(const std::string& text) {
    return CSize{EstimatedWidth(text), static_cast<int>(std::lround(fontPixels_ * 1.25))};
}

void SvgCanvas::TextLine(int x, int baseline, const char* anchor, const std::string& text) {
    if (text.empty()) return;
    std::string element =
        "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(baseline) + "\"";
    // An empty anchor leaves SVG's default, where x is the left end of the text. The value is
    // written unescaped, so it must be a plain keyword.
    if (*anchor) element += std::string(" text-anchor=\"") + anchor + "\"";
    // xml:space keeps runs of spaces that a viewer would otherwise collapse.
    Add(element + TextAttributes() + " xml:space=\"preserve\">" + Escape(text) + "</text>\n");
}

void SvgCanvas::DrawText(CPoint topLeft, const std::string& text) {
    // SVG places text by its baseline, so the top is moved down by one em. Line breaks in the text
    // are not split here.
    TextLine(topLeft.x, topLeft.y + fontPixels_, "", text);
}

std::vector<std::string> SvgCanvas::WrapLines(const std::string& text, int width,
                                              bool wrap) const {
    std::vector<std::string> lines;
    size_t begin = 0;
    while (true) {
        // Without wrapping no newline is looked for, and the whole text becomes a single line.
        const size_t newline = wrap ? text.find('\n', begin) : std::string::npos;
        std::string paragraph = text.substr(begin, newline == std::string::npos
                                                       ? std::string::npos
                                                       : newline - begin);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        if (!wrap) {
            lines.push_back(paragraph);
            return lines;
        }
        // Words are runs of narrow characters; a wide character is a word of its own, so
        // Chinese text breaks between any two characters and Latin text at spaces.
        std::string line;
        std::string word;
        bool spaceBefore = false;
        bool pendingSpace = false;
        // Adds the finished word to the line, or starts a new line with it when the two together
        // are too wide. At 10 pixels and width 45, "plan work" measures 50, so "work" moves down.
        // A word wider than the width is not split; it stays whole on a line of its own.
        const auto place = [&] {
            if (word.empty()) return;
            const std::string joined = line.empty() ? word : line + (spaceBefore ? " " : "") + word;
            if (!line.empty() && EstimatedWidth(joined) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = joined;
            }
            word.clear();
        };
        size_t pos = 0;
        while (pos < paragraph.size()) {
            const size_t at = pos;
            const char32_t cp = NextCodePoint(paragraph, pos);
            if (cp == ' ' || cp == '\t') {
                place();
                // Only the fact of a space is remembered, so runs shrink to one space, and those
                // at the start or end of a line vanish.
                pendingSpace = true;
                continue;
            }
            if (IsWide(cp)) {
                // The narrow word before this character is placed first, while spaceBefore still
                // belongs to it; only then may the flag be overwritten for the wide character.
                place();
                spaceBefore = pendingSpace;
                pendingSpace = false;
                word = paragraph.substr(at, pos - at);
                place();
                continue;
            }
            // A word takes over the pending space at its first character, since by the time it is
            // placed another space may be pending.
            if (word.empty()) {
                spaceBefore = pendingSpace;
                pendingSpace = false;
            }
            word += paragraph.substr(at, pos - at);
        }
        place();
        // Pushed even when empty, so a blank paragraph keeps its height and the result holds at
        // least one line.
        lines.push_back(line);
        if (newline == std::string::npos) return lines;
        begin = newline + 1;
    }
}

void SvgCanvas::DrawTextInRect(const CRect& rect, const std::string& text, unsigned flags) {
    const CRect r = rect.Normalized();
    // The single-line flag wins over word wrap when both are given.
    const bool wrap = (flags & kTextWordWrap) && !(flags & kTextSingleLine);
    const std::vector<std::string> lines = WrapLines(text, r.Width(), wrap);
    const int lineHeight = static_cast<int>(std::lround(fontPixels_ * 1.25));
    const int total = lineHeight * static_cast<int>(lines.size());
    int top = r.top;
    // Centring wins over bottom alignment. With 12-pixel text a line is 15 high, so two lines in a
    // height of 60 start at 15, with baselines at 27 and 42. A block taller than the rectangle
    // sticks out equally above and below; nothing is clipped.
    if (flags & kTextVCenter) top = r.top + (r.Height() - total) / 2;
    else if (flags & kTextBottom) top = r.bottom - total;
    int x = r.left;
    const char* anchor = "";
    if (flags & kTextCenter) {
        x = r.left + r.Width() / 2;
        // The viewer centres each line on x by its real font widths, so an error in the estimated
        // width does not shift the text.
        anchor = "middle";
    } else if (flags & kTextRight) {
        x = r.right;
        anchor = "end";
    }
    for (const std::string& line : lines) {
        TextLine(x, top + fontPixels_, anchor, line);
        // Advances for blank lines too, although TextLine writes nothing for them.
        top += lineHeight;
    }
}

}  // namespace tarnevo
