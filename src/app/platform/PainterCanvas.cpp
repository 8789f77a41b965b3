/*
 * Carries out the canvas drawing calls on a borrowed QPainter, converting points, rectangles,
 * colours and fonts to Qt's types on the way. Pen, brush, font and drawing mode live in the
 * painter and stay in force until the next setter call. The text colour is kept apart, because Qt
 * draws text with the same pen as lines; the text methods put it in just for their own call.
 */
#include "platform/PainterCanvas.h"

#include <QPolygon>

#include <cmath>

namespace tarnevo {

namespace {

// Normalises first, so a rectangle dragged from bottom right to top left still gets a positive
// width and height.
QRect ToQRect(const CRect& r) {
    const CRect n = r.Normalized();
    return QRect(n.left, n.top, n.Width(), n.Height());
}

QPolygon ToQPolygon(const std::vector<CPoint>& points) {
    QPolygon poly;
    poly.reserve(static_cast<int>(points.size()));
    for (const CPoint& p : points) poly << QPoint(p.x, p.y);
    return poly;
}

}  // namespace

// The clip box is only stored for ClipBox() to report; the painter's own clipping is not changed.
CPainterCanvas::CPainterCanvas(QPainter& painter, CRect clipBox)
    : painter_(painter), clip_(clipBox), textColour_(Qt::black) {}

QColor CPainterCanvas::ToQColor(CColour c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

QFont CPainterCanvas::ToQFont(const CFontRecord& f) {
    QFont font(QString::fromStdString(f.FaceName()));
    // A negative height is the character height, a positive one the cell height.
    const int height = f.height == 0 ? 12 : std::abs(f.height);
    // A cell height also includes space around the characters, so four fifths of it is taken: 20
    // gives 16 pixels, while -20 gives the full 20. The lower bound of 1 matters for a height of
    // 1, where the integer division yields 0 and Qt rejects a pixel size of 0.
    font.setPixelSize(f.height > 0 ? std::max(1, height * 4 / 5) : height);
    // A weight of 0 means unspecified here and becomes the normal 400; other values are held
    // within 100 to 900.
    font.setWeight(static_cast<QFont::Weight>(std::clamp(f.weight == 0 ? 400 : f.weight, 100, 900)));
    font.setItalic(f.italic != 0);
    font.setUnderline(f.underline != 0);
    font.setStrikeOut(f.strikeOut != 0);
    return font;
}

void CPainterCanvas::SetPen(const CPen& pen) {
    if (pen.style == EPenStyle::Null) {
        painter_.setPen(Qt::NoPen);
        return;
    }
    QPen qpen(ToQColor(pen.colour));
    // Qt draws a pen of width 0 one pixel wide at any scale. Negative widths end up there too.
    qpen.setWidth(std::max(0, pen.width));
    // The diagrams' own dash lengths, in pen widths, as the SVG export draws them: relation
    // lines are 3 drawn and 3 blank.
    switch (pen.style) {
    case EPenStyle::Dash: qpen.setDashPattern({3, 3}); break;
    case EPenStyle::Dot: qpen.setDashPattern({1, 2}); break;
    case EPenStyle::DashDot: qpen.setDashPattern({6, 3, 1, 3}); break;
    default: qpen.setStyle(Qt::SolidLine); break;
    }
    painter_.setPen(qpen);
}

void CPainterCanvas::SetBrush(const CBrush& brush) {
    if (brush.hollow) painter_.setBrush(Qt::NoBrush);
    else painter_.setBrush(ToQColor(brush.colour));
}

void CPainterCanvas::SetFont(const CFontRecord& font) {
    painter_.setFont(ToQFont(font));
}

void CPainterCanvas::SetTextColour(CColour colour) {
    textColour_ = ToQColor(colour);
}

// Combines source and destination bits, so drawing the same solid pixels a second time brings back
// what was there. Switch it off again before normal drawing, since the mode stays in the painter.
void CPainterCanvas::SetXorMode(bool on) {
    painter_.setCompositionMode(on ? QPainter::RasterOp_SourceXorDestination
                                   : QPainter::CompositionMode_SourceOver);
}

void CPainterCanvas::DrawLine(CPoint from, CPoint to) {
    painter_.drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
}

void CPainterCanvas::DrawPolyline(const std::vector<CPoint>& points) {
    painter_.drawPolyline(ToQPolygon(points));
}

void CPainterCanvas::DrawPolygon(const std::vector<CPoint>& points) {
    painter_.drawPolygon(ToQPolygon(points));
}

void CPainterCanvas::DrawRect(const CRect& rect) {
    painter_.drawRect(ToQRect(rect));
}

void CPainterCanvas::FillRect(const CRect& rect, CColour colour) {
    painter_.fillRect(ToQRect(rect), ToQColor(colour));
}

void CPainterCanvas::DrawEllipse(const CRect& bounds) {
    painter_.drawEllipse(ToQRect(bounds));
}

// Draws the part of the ellipse within the bounds that runs counter-clockwise from start to end.
// The two points only give directions from the centre and need not lie on the curve.
void CPainterCanvas::DrawArc(const CRect& bounds, CPoint start, CPoint end) {
    const QRect r = ToQRect(bounds);
    const QPointF c = QRectF(r).center();
    // Screen y grows downwards; Qt and the arc's convention both turn counter-clockwise.
    const double a0 = std::atan2(-(start.y - c.y()), start.x - c.x()) * 180.0 / M_PI;
    const double a1 = std::atan2(-(end.y - c.y()), end.x - c.x()) * 180.0 / M_PI;
    // With start at the right and end at the top the angles are 0 and 90, so the span is 90.
    // Swapped, the difference is -90 and the loop makes it 270. Equal directions give 0 and so a
    // full turn.
    double span = a1 - a0;
    while (span <= 0) span += 360.0;
    // Qt takes arc angles in sixteenths of a degree: 90 degrees is passed as 1440.
    painter_.drawArc(r, static_cast<int>(std::lround(a0 * 16)),
                     static_cast<int>(std::lround(span * 16)));
}

// Measures with the font now set in the painter, so SetFont() must come first.
CSize CPainterCanvas::TextExtent(const std::string& text) {
    const QFontMetrics m(painter_.font());
    const QString s = QString::fromStdString(text);
    return CSize{m.horizontalAdvance(s), m.height()};
}

void CPainterCanvas::DrawText(CPoint topLeft, const std::string& text) {
    const QString s = QString::fromStdString(text);
    const QFontMetrics m(painter_.font());
    painter_.save();
    painter_.setPen(textColour_);
    // Qt places text by its baseline, so the ascent is added to reach it from the top: y 100 with
    // an ascent of 12 draws at 112.
    painter_.drawText(QPoint(topLeft.x, topLeft.y + m.ascent()), s);
    painter_.restore();
}

// Where flags conflict, centring wins over right or bottom; with none set, the text goes to the
// left and top.
void CPainterCanvas::DrawTextInRect(const CRect& rect, const std::string& text, unsigned flags) {
    int align = 0;
    align |= (flags & kTextCenter) ? Qt::AlignHCenter : (flags & kTextRight) ? Qt::AlignRight
                                                                             : Qt::AlignLeft;
    align |= (flags & kTextVCenter) ? Qt::AlignVCenter : (flags & kTextBottom) ? Qt::AlignBottom
                                                                               : Qt::AlignTop;
    if (flags & kTextWordWrap) align |= Qt::TextWordWrap;
    painter_.save();
    painter_.setPen(textColour_);
    painter_.drawText(ToQRect(rect), align, QString::fromStdString(text));
    painter_.restore();
}

}  // namespace tarnevo
