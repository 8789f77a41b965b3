/*
 * Draws a node as a white ellipse with its number centred in it, in a font sized to fit the
 * smaller radius and the number of digits. Nodes outside the clip box are left before any pen or
 * font is set.
 */
#include "arrow/logic/NodePainter.h"

#include <algorithm>
#include <cmath>

#include "arrow/logic/ArrowPens.h"
#include "arrow/network/Node.h"
#include "base/DateFormat.h"

namespace tarnevo {

CRect CNodePainter::Box(CPoint centre, const CArrowMetrics& m) {
    return CRect{centre.x - m.hr, centre.y - m.vr, centre.x + m.hr, centre.y + m.vr};
}

int CNodePainter::NumberPointSize(int number, int hr, int vr) {
    const int digits = static_cast<int>(IntToText(number).size());
    // For number 125 with hr 20 and vr 15, k is 1.8 and 1.25 * 15 / 1.8 = 10.4 gives 10 points. A
    // minus sign counts as a digit.
    const double k = digits <= 1 ? 1.0 : 0.6 * digits;
    return static_cast<int>(std::floor(1.25 * std::min(hr, vr) / k));
}

CFontRecord CNodePainter::NumberFont(int number, const CArrowMetrics& m) {
    CFontRecord font = m.numberFont;
    // Small radii or long numbers can round down to 0 points, so at least 1 is used.
    const int points = std::max(1, NumberPointSize(number, m.hr, m.vr));
    // Converts points to pixels at 96 per inch, so 10 points become -13; in Windows fonts a
    // negative height means character height.
    font.height = -static_cast<int32_t>(std::lround(points * 96.0 / 72.0));
    font.width = 0;
    return font;
}

void CNodePainter::Draw(Canvas& canvas, const CNode& node, CPoint centre,
                        const CArrowMetrics& m, const CPlanSetting& setting) {
    const CRect box = Box(centre, m);
    // The clip box's right and bottom edges are exclusive, the ellipse's are drawn.
    if (!canvas.RectVisible(CRect{box.left, box.top, box.right + 1, box.bottom + 1})) return;
    canvas.SetPen(CArrowPens::Node(node, setting));
    canvas.SetBrush(CBrush::Solid(Rgb(255, 255, 255)));
    canvas.DrawEllipse(box);
    canvas.SetFont(NumberFont(node.number, m));
    canvas.SetTextColour(Rgb(0, 0, 0));
    canvas.DrawTextInRect(box.Inflated(-2, -2), IntToText(node.number),
                          kTextCenter | kTextVCenter | kTextSingleLine);
}

}  // namespace tarnevo
