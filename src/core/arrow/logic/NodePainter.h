#pragma once

#include "arrow/logic/ArrowMetrics.h"
#include "platform/Canvas.h"

namespace tarnevo {

class CNode;
class CPlanSetting;

// Draws a node of an arrow diagram: the ellipse round its centre, filled white so that it
// covers the lines behind it, with its display number inside.
class CNodePainter {
public:
    // The ellipse box of a node centred at `centre`.
    static CRect Box(CPoint centre, const CArrowMetrics& metrics);
    // The number's point size: floor(1.25 x min(hr, vr) / k), k = 1 for one digit and 0.6 x
    // the number of digits otherwise.
    static int NumberPointSize(int number, int hr, int vr);
    // The number font: the settings' number font at that point size, on a screen of 96 units
    // per inch (logical units are pixels).
    static CFontRecord NumberFont(int number, const CArrowMetrics& metrics);

    // Draws only when the box meets the clip box.
    static void Draw(Canvas& canvas, const CNode& node, CPoint centre,
                     const CArrowMetrics& metrics, const CPlanSetting& setting);
};

}  // namespace tarnevo
