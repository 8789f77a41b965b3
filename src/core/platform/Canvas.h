#pragma once

#include <string>
#include <vector>

#include "base/Colour.h"
#include "base/FontRecord.h"
#include "platform/Geometry.h"

namespace tarnevo {

enum class EPenStyle { Solid, Dash, Dot, DashDot, Null };

struct CPen {
    EPenStyle style = EPenStyle::Solid;
    int width = 1;
    CColour colour = 0;
    bool operator==(const CPen&) const = default;
};

struct CBrush {
    bool hollow = true;  // a hollow brush fills nothing
    CColour colour = 0;
    static CBrush Solid(CColour c) { return CBrush{false, c}; }
    static CBrush Hollow() { return CBrush{}; }
    bool operator==(const CBrush&) const = default;
};

// Text alignment and wrapping within a rectangle.
enum ETextFlags : unsigned {
    kTextLeft = 0,
    kTextCenter = 1,
    kTextRight = 2,
    kTextTop = 0,
    kTextVCenter = 4,
    kTextBottom = 8,
    kTextWordWrap = 16,
    kTextSingleLine = 32,
};

// The 2-D drawing surface of every diagram, in integer logical units. The desktop program
// paints through QPainter, the core exports through an SVG canvas, tests record the calls.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void SetPen(const CPen& pen) = 0;
    virtual void SetBrush(const CBrush& brush) = 0;
    virtual void SetFont(const CFontRecord& font) = 0;
    virtual void SetTextColour(CColour colour) = 0;
    // Exclusive-or drawing for drag feedback: drawing the same figure twice removes it.
    virtual void SetXorMode(bool on) = 0;

    virtual void DrawLine(CPoint from, CPoint to) = 0;
    virtual void DrawPolyline(const std::vector<CPoint>& points) = 0;
    virtual void DrawPolygon(const std::vector<CPoint>& points) = 0;  // outlined and filled
    virtual void DrawRect(const CRect& rect) = 0;                     // outlined and filled
    virtual void FillRect(const CRect& rect, CColour colour) = 0;     // no outline
    virtual void DrawEllipse(const CRect& bounds) = 0;                // outlined and filled
    // Counter-clockwise arc of the ellipse in `bounds` from the ray through `start` to the
    // ray through `end` (the convention of the drawing surface the diagrams were made for).
    virtual void DrawArc(const CRect& bounds, CPoint start, CPoint end) = 0;

    virtual CSize TextExtent(const std::string& text) = 0;
    virtual void DrawText(CPoint topLeft, const std::string& text) = 0;
    virtual void DrawTextInRect(const CRect& rect, const std::string& text, unsigned flags) = 0;

    // The part of the surface that needs drawing, in logical units.
    virtual CRect ClipBox() const = 0;
    bool RectVisible(const CRect& rect) const { return ClipBox().Intersects(rect); }
};

}  // namespace tarnevo
