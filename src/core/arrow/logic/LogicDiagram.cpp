/*
 * Computes the layout once and then indexes its node centres and horizontal runs as obstacles. The
 * layout member is declared before the index, and the constructor body reads it by the same
 * positions as the project's lists. Finish comes after the last obstacle is added.
 */
#include "arrow/logic/LogicDiagram.h"

#include "model/MainProject.h"

namespace tarnevo {

CLogicDiagram::CLogicDiagram(const CMainProject& project, const CArrowMetrics& metrics,
                             CSize client)
    : project_(project),
      metrics_(metrics),
      layout_(CLogicLayout::Compute(project, metrics, client)),
      obstacles_(metrics.hr, metrics.vr) {
    for (size_t i = 0; i < project.displayNodes.size(); ++i)
        if (!project.displayNodes[i]->deleted) obstacles_.AddNode(layout_.nodeCentres[i]);
    for (size_t i = 0; i < layout_.linePaths.size(); ++i) {
        const CLinePath& path = layout_.linePaths[i];
        if (layout_.lineShown[i] && path.HasHorizontalRun())
            obstacles_.AddHorizontalRun(path.p3.y, path.p3.x, path.p4.x);
    }
    obstacles_.Finish();
}

// Compares lengths only, so a change that keeps both counts still passes as current.
bool CLogicDiagram::Current() const {
    return layout_.nodeCentres.size() == project_.displayNodes.size() &&
           layout_.linePaths.size() == project_.displayLines.size();
}

}  // namespace tarnevo
