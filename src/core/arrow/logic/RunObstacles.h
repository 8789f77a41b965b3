#pragma once

#include <vector>

#include "platform/Geometry.h"

namespace tarnevo {

// Something a vertical run of an arrow diagram must not cross plainly: a node it passes (an
// arc round the node) or the horizontal run of another line (a small hop).
struct CObstacle {
    int y = 0;              // the node's centre or the crossed run's y
    bool node = false;
    CRect box;              // the node's ellipse box (nodes only)
};

// The nodes and horizontal runs of a laid-out diagram, indexed so that the obstacles on one
// vertical run are found without walking the whole network. Shared by both arrow diagrams.
class CRunObstacles {
public:
    CRunObstacles(int hr, int vr) : hr_(hr), vr_(vr) {}

    void AddNode(CPoint centre);
    // A horizontal run at y between x1 and x2 (either order).
    void AddHorizontalRun(int y, int x1, int x2);
    // Sorts the index; call once after adding everything and before Collect.
    void Finish();

    // The obstacles of the vertical run at x from yTop to yBottom, sorted by y: every node whose
    // ellipse box meets the run and whose centre lies more than vr from both ends, and every
    // horizontal run strictly between the ends in y that strictly contains x.
    void Collect(int x, int yTop, int yBottom, std::vector<CObstacle>& out) const;

private:
    struct Run {
        int y;
        int left;
        int right;
        int maxRight;  // largest right edge of the runs of this y up to this one
    };

    int hr_;
    int vr_;
    std::vector<CPoint> nodes_;  // sorted by x, then y
    std::vector<Run> runs_;      // sorted by y, then left
};

}  // namespace tarnevo
