#pragma once

#include "platform/Canvas.h"

namespace tarnevo {

class CLogicDiagram;

// Paints a laid-out logic diagram in view coordinates: row annotation bands, nodes, the end
// flag, then every flat line in list order with its arrow head and labels. Whatever lies
// wholly outside the canvas's clip box is skipped before its pieces are worked out.
class CLogicPainter {
public:
    // `visible` is the part of the diagram the window shows; the bands span its width.
    static void Paint(const CLogicDiagram& diagram, Canvas& canvas, const CRect& visible);
};

}  // namespace tarnevo
