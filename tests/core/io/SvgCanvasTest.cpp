/*
 * Drives SvgCanvas in memory and compares the SVG text it produces. A test sets pen, brush or
 * font, draws, and then either checks the whole document with WellFormed or compares the figures
 * alone, cut out by Body, with an exact string. Attribute order and number format are therefore
 * part of what is fixed here. Drawing state stays in a canvas, so the table-driven drawing tests
 * make a new one for each case.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "io/SvgCanvas.h"

namespace tarnevo {
namespace {

// Every tag closed in order, no stray '<' or '&' in text or attributes.
bool WellFormed(const std::string& doc) {
    // Names of the elements still open, innermost last. For <svg><text>a</text></svg> it grows to
    // svg, text and is empty again at the end.
    std::vector<std::string> open;
    // The XML declaration is skipped because it has no closing tag and would stay on the stack as
    // an open element.
    size_t pos = doc.find("?>");
    if (doc.rfind("<?xml", 0) != 0 || pos == std::string::npos) return false;
    pos += 2;
    while ((pos = doc.find_first_of("<&", pos)) != std::string::npos) {
        // An '&' in text must start one of the five named entities; numeric ones such as &#10; are
        // rejected too. Without a ';' the substring runs to the end of the document and cannot
        // match, so the function returns before semi is used as a position.
        if (doc[pos] == '&') {
            const size_t semi = doc.find(';', pos);
            if (!std::regex_match(doc.substr(pos, semi - pos + 1),
                                  std::regex("&(lt|gt|amp|quot|apos);")))
                return false;
            pos = semi;
            continue;
        }
        const size_t close = doc.find('>', pos);
        if (close == std::string::npos) return false;
        const std::string tag = doc.substr(pos + 1, close - pos - 1);
        // A '<' before the closing '>' means an unfinished tag or a raw '<' in an attribute.
        if (tag.find('<') != std::string::npos) return false;
        if (tag[0] == '/') {
            if (open.empty() || open.back() != tag.substr(1)) return false;
            open.pop_back();
        } else if (tag.back() != '/') {
            // The name ends at the first space; a tag without attributes has none, and substr then
            // takes all of it.
            open.push_back(tag.substr(0, tag.find(' ')));
        }
        // The outer loop jumps from '<' straight to '>', so entities inside attributes have to be
        // checked here.
        for (size_t amp = tag.find('&'); amp != std::string::npos; amp = tag.find('&', amp + 1))
            if (!std::regex_search(tag.substr(amp), std::regex("^&(lt|gt|amp|quot|apos);")))
                return false;
        pos = close;
    }
    return open.empty();
}

// Returns what lies between the opening svg tag and the last closing one. The search for the line
// end starts at "<svg", so a line break after the XML declaration is not taken for it.
std::string Body(const SvgCanvas& canvas) {
    const std::string doc = canvas.Document();
    const size_t start = doc.find(">\n", doc.find("<svg")) + 2;
    return doc.substr(start, doc.rfind("</svg>") - start);
}

TEST(SvgCanvasTest, DocumentIsWellFormedWithViewBoxOfTheClipBoxAndScaledSize) {
    // The box is 300 wide and 200 high and starts at (10, 20). The scale doubles only width and
    // height, to 600 and 400, so the ellipse further down is still expected in unscaled
    // coordinates.
    SvgCanvas canvas(CRect{10, 20, 310, 220}, 2.0);
    canvas.SetPen(CPen{EPenStyle::Solid, 1, Rgb(255, 0, 0)});
    canvas.SetBrush(CBrush::Solid(Rgb(0, 0, 255)));
    // The odd width puts the centre and radius at 9.5, which shows that halves are not rounded
    // away.
    canvas.DrawEllipse(CRect{0, 0, 19, 18});
    canvas.DrawPolygon({{0, 0}, {5, 5}, {0, 10}});
    canvas.DrawPolyline({{0, 0}, {5, 5}});
    canvas.DrawText(CPoint{1, 2}, "<工作 & \"A\">");
    canvas.DrawTextInRect(CRect{0, 0, 100, 40}, "a'b", kTextCenter | kTextWordWrap);
    const std::string doc = canvas.Document();
    EXPECT_TRUE(WellFormed(doc)) << doc;
    EXPECT_NE(doc.find("width=\"600\" height=\"400\" viewBox=\"10 20 300 200\""),
              std::string::npos);
    EXPECT_NE(doc.find("<ellipse cx=\"9.5\" cy=\"9\" rx=\"9.5\" ry=\"9\" fill=\"#0000ff\" "
                       "stroke=\"#ff0000\"/>"),
              std::string::npos);
    // An open line must not be filled, although a blue brush is set.
    EXPECT_NE(doc.find("<polyline points=\"0,0 5,5\" fill=\"none\""), std::string::npos);
}

TEST(SvgCanvasTest, FiguresPastTheLimitAreDroppedWhole) {
    SvgCanvas unlimited(CRect{0, 0, 100, 100});
    // The third argument limits the bytes of the figures; the document's head and closing tag do
    // not count towards it.
    SvgCanvas limited(CRect{0, 0, 100, 100}, 1.0, 300);
    for (int i = 0; i < 20; ++i) {
        for (SvgCanvas* canvas : {&unlimited, &limited}) {
            canvas->DrawLine(CPoint{i, 0}, CPoint{i, 100});
            canvas->DrawText(CPoint{i, 50}, "工作");
        }
    }
    EXPECT_FALSE(unlimited.Full());
    EXPECT_TRUE(limited.Full());
    const std::string whole = unlimited.Document();
    const std::string cut = limited.Document();
    // A figure cut off in the middle would leave an open tag and fail this check.
    EXPECT_TRUE(WellFormed(cut)) << cut;
    EXPECT_LT(cut.size(), whole.size());
    // The document of an empty canvas is only head and tail, so the difference is the size of the
    // figures kept.
    EXPECT_LE(cut.size() - SvgCanvas(CRect{0, 0, 100, 100}).Document().size(), 300u);
    // What was kept is the start of the whole picture.
    EXPECT_EQ(whole.compare(0, cut.size() - 7, cut, 0, cut.size() - 7), 0);
}

TEST(SvgCanvasTest, EscapesMarkupAndRepairsTextThatXmlCannotHold) {
    // EF BF BD is U+FFFD, the replacement character, and it is put in once per bad byte: the two
    // bytes of the cut character give two of them. The literals are split because a hex escape
    // takes in every hex digit that follows, so "\x01b" would be a single character.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a<b & \"c\" 'd'>", "a&lt;b &amp; &quot;c&quot; &apos;d&apos;&gt;"},
        {"总工期", "总工期"},
        {"x\xff" "y", "x\xEF\xBF\xBDy"},           // a stray byte
        {"x\xE6\x80", "x\xEF\xBF\xBD\xEF\xBF\xBD"},  // cut in the middle of a character
        {std::string("a\x01" "b"), "a\xEF\xBF\xBD" "b"},  // a control character
    };
    for (const auto& [text, escaped] : cases) EXPECT_EQ(SvgCanvas::Escape(text), escaped) << text;
}

TEST(SvgCanvasTest, PenStylesBecomeDashArraysScaledByWidth) {
    struct Case {
        CPen pen;
        std::string attributes;
    };
    // Dash lengths are multiples of the pen width: 3,3 at width 1 becomes 6,6 at width 2. Width 0
    // is drawn like width 1, and for both stroke-width is left out because 1 is the SVG default.
    const std::vector<Case> cases = {
        {CPen{EPenStyle::Solid, 1, 0}, " stroke=\"#000000\"/>"},
        {CPen{EPenStyle::Solid, 0, 0}, " stroke=\"#000000\"/>"},
        {CPen{EPenStyle::Dash, 1, Rgb(0, 128, 0)},
         " stroke=\"#008000\" stroke-dasharray=\"3,3\"/>"},
        {CPen{EPenStyle::Dash, 2, 0}, " stroke=\"#000000\" stroke-width=\"2\" "
                                      "stroke-dasharray=\"6,6\"/>"},
        {CPen{EPenStyle::Dot, 1, 0}, " stroke=\"#000000\" stroke-dasharray=\"1,2\"/>"},
        {CPen{EPenStyle::DashDot, 1, 0}, " stroke=\"#000000\" stroke-dasharray=\"6,3,1,3\"/>"},
        {CPen{EPenStyle::Null, 1, 0}, " stroke=\"none\"/>"},
    };
    for (const Case& c : cases) {
        SvgCanvas canvas(CRect{0, 0, 10, 10});
        canvas.SetPen(c.pen);
        canvas.DrawLine(CPoint{0, 1}, CPoint{5, 1});
        EXPECT_EQ(Body(canvas), "<line x1=\"0\" y1=\"1\" x2=\"5\" y2=\"1\"" + c.attributes + "\n");
    }
}

// SVG draws nothing for an arc whose two ends coincide. When start and end lie on the same ray,
// the whole ellipse is therefore expected as two halves, from (100, 50) to (0, 50) and back.
TEST(SvgCanvasTest, ArcsTurnCounterClockwiseOnTheScreen) {
    struct Case {
        CPoint start;
        // Start and end only give directions from the centre. (200, 50) and (50, -300) lie outside
        // the ellipse, and the path must still run from (100, 50) to (50, 0).
        CPoint end;
        // After the radii and the rotation come the large-arc and sweep flags. Sweep 0 is
        // counter-clockwise on the screen, and large-arc is 1 for the three-quarter turn.
        std::string path;
    };
    // Bounds 0..100: right is (100, 50), top is (50, 0). Counter-clockwise from the right to
    // the top is the short upper-right quarter; from the top to the right, three quarters.
    const std::vector<Case> cases = {
        {{100, 50}, {50, 0}, "M100 50 A50 50 0 0 0 50 0"},
        {{50, 0}, {100, 50}, "M50 0 A50 50 0 1 0 100 50"},
        {{200, 50}, {50, -300}, "M100 50 A50 50 0 0 0 50 0"},  // points on the rays, not on it
        {{50, 0}, {50, 100}, "M50 0 A50 50 0 0 0 50 100"},      // the left half, top to bottom
        {{50, 100}, {50, 0}, "M50 100 A50 50 0 0 0 50 0"},      // the right half, bottom to top
        {{100, 50}, {150, 50}, "M100 50 A50 50 0 1 0 0 50 A50 50 0 1 0 100 50"},  // whole
    };
    for (const Case& c : cases) {
        SvgCanvas canvas(CRect{0, 0, 100, 100});
        canvas.DrawArc(CRect{0, 0, 100, 100}, c.start, c.end);
        EXPECT_EQ(Body(canvas),
                  "<path d=\"" + c.path + "\" fill=\"none\" stroke=\"#000000\"/>\n");
    }
}

TEST(SvgCanvasTest, TextInARectIsAlignedAndWrappedByTheEstimatedWidth) {
    // A height of -10 asks for characters of 10 pixels, and weight 700 has to come out as bold.
    CFontRecord font = CFontRecord::Chinese("宋体", -10, 700);
    font.italic = 1;
    struct Case {
        unsigned flags;
        std::string text;
        std::vector<std::string> lines;  // x, y, anchor and text of each line
    };
    // The rectangle runs from (10, 20) to (110, 70), and y is the baseline. The first line sits at
    // 20 + 10 = 30 and the next 13 lower, at 43. At the bottom it is 70 - 13 + 10 = 67; centred,
    // 20 + 18 + 10 = 48, with half of the spare 37 rounded down. A single-line flag overrides word
    // wrap, while a line break in wrapped text starts a new line.
    const std::vector<Case> cases = {
        {kTextLeft, "工作", {"x=\"10\" y=\"30\">工作"}},
        {kTextCenter, "工作", {"x=\"60\" y=\"30\" text-anchor=\"middle\">工作"}},
        {kTextRight | kTextBottom, "工作", {"x=\"110\" y=\"67\" text-anchor=\"end\">工作"}},
        {kTextVCenter, "工作", {"x=\"10\" y=\"48\">工作"}},
        // 100 wide holds 10 CJK characters or 18 narrow ones at 10 pixels.
        {kTextWordWrap, "一二三四五六七八九十甲", {"x=\"10\" y=\"30\">一二三四五六七八九十",
                                                  "x=\"10\" y=\"43\">甲"}},
        {kTextWordWrap, "planned work duration", {"x=\"10\" y=\"30\">planned work",
                                                  "x=\"10\" y=\"43\">duration"}},
        {kTextWordWrap | kTextSingleLine, "planned work duration",
         {"x=\"10\" y=\"30\">planned work duration"}},
        {kTextWordWrap, "A\nB", {"x=\"10\" y=\"30\">A", "x=\"10\" y=\"43\">B"}},
    };
    for (const Case& c : cases) {
        SvgCanvas canvas(CRect{0, 0, 200, 200});
        canvas.SetFont(font);
        canvas.SetTextColour(Rgb(1, 2, 3));
        canvas.DrawTextInRect(CRect{10, 20, 110, 70}, c.text, c.flags);
        std::string expected;
        for (const std::string& line : c.lines) {
            // The font attributes stand between the position and the text, so each expected line
            // is split at its '>' and the shared part is put in between.
            const size_t close = line.find('>');
            expected += "<text " + line.substr(0, close) +
                        " font-family=\"&apos;宋体&apos;, sans-serif\" font-size=\"10\" "
                        "font-weight=\"bold\" font-style=\"italic\" fill=\"#010203\" "
                        "xml:space=\"preserve\"" +
                        line.substr(close) + "</text>\n";
        }
        EXPECT_EQ(Body(canvas), expected) << c.text << " " << c.flags;
    }
}

TEST(SvgCanvasTest, TextExtentCountsWideCharactersAsOneEm) {
    SvgCanvas canvas(CRect{0, 0, 10, 10});
    canvas.SetFont(CFontRecord::Chinese("宋体", -12));
    EXPECT_EQ(canvas.TextExtent("工期"), (CSize{24, 15}));
    // The estimated width is rounded up, so 13.2 becomes 14.
    EXPECT_EQ(canvas.TextExtent("12"), (CSize{14, 15}));  // 2 × 0.55 × 12 = 13.2
    // A positive height is the cell height; a damaged one stays a sane size.
    EXPECT_EQ(SvgCanvas::PixelSize(CFontRecord::Chinese("宋体", 15)), 12);
    // INT32_MIN has no positive counterpart in 32 bits, so simply negating it would overflow; the
    // result has to be the cap of 1000.
    EXPECT_EQ(SvgCanvas::PixelSize(CFontRecord::Chinese("宋体", INT32_MIN)), 1000);
}

}  // namespace
}  // namespace tarnevo
