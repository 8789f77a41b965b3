#include "arrow/logic/ArrowPens.h"

#include <algorithm>

#include "arrow/network/Node.h"
#include "model/BaseProject.h"
#include "model/PlanSetting.h"
#include "model/Work.h"

namespace tarnevo {

namespace {

// Widths come from the plan file: a damaged value must not make a pen vanish or swallow the
// diagram.
int Width(int32_t stored) { return std::clamp(stored, 1, 5); }

}  // namespace

CPen CArrowPens::WorkLine(const CWork* work, const CPlanSetting& s) {
    CPen pen{EPenStyle::Solid, Width(s.normalWidth), s.normalColour};
    if (!work) return pen;
    if (work->workType == 1)
        pen = CPen{EPenStyle::Solid, Width(s.auxiliaryWidth), s.auxiliaryColour};
    else if (work->critical)
        pen = CPen{EPenStyle::Solid, Width(s.criticalWidth), s.criticalColour};
    if (work->project && work->project->ownerWork) pen.colour = s.subWorkColour;
    if (work->AsChildProject()) pen.colour = s.subProjectColour;
    return pen;
}

CPen CArrowPens::RelationLine(const CPlanSetting& s) {
    return CPen{EPenStyle::Dash, 1, s.relationColour};
}

CPen CArrowPens::Node(const CNode& node, const CPlanSetting& s) {
    return CPen{EPenStyle::Solid, 1, node.critical ? s.criticalColour : s.normalColour};
}

}  // namespace tarnevo
