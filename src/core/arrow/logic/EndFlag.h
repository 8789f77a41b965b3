#pragma once

#include <vector>

#include "platform/Canvas.h"

namespace tarnevo {

class CMainProject;

// The red pennant on the last node of a diagram that has works.
class CEndFlag {
public:
    // The closed outline relative to a node centre, for node radii hr and vr.
    static std::vector<CPoint> Outline(CPoint centre, int hr, int vr);
    // Whether the project shows one: a first and a last node and a work to show.
    static bool Shown(const CMainProject& project);
    // Black 1-wide outline, filled pure red; only when it meets the clip box.
    static void Draw(Canvas& canvas, CPoint centre, int hr, int vr);
};

}  // namespace tarnevo
