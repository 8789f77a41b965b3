#pragma once

#include "arrow/logic/ArrowMetrics.h"
#include "arrow/logic/LogicLayout.h"
#include "arrow/logic/RunObstacles.h"
#include "platform/Geometry.h"

namespace tarnevo {

class CMainProject;

// The logic diagram of a main project as laid out at the last refresh: the sizes read from the
// settings, the node centres and line paths, and the obstacle index of the vertical runs.
// Painting and hit testing read it; it refers to the project, which must outlive it, and is
// rebuilt after every change of the plan.
class CLogicDiagram {
public:
    CLogicDiagram(const CMainProject& project, const CArrowMetrics& metrics, CSize client);

    const CMainProject& Project() const { return project_; }
    const CArrowMetrics& Metrics() const { return metrics_; }
    const CLogicLayout& Layout() const { return layout_; }
    const CRunObstacles& Obstacles() const { return obstacles_; }
    // False once the project's flat lists no longer have the lengths laid out (a change that
    // the view has not been told of yet): painting and hit tests then do nothing rather than
    // read past the layout.
    bool Current() const;

private:
    const CMainProject& project_;
    CArrowMetrics metrics_;
    CLogicLayout layout_;
    CRunObstacles obstacles_;
};

}  // namespace tarnevo
