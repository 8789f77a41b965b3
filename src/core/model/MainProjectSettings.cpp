#include "arrow/rows/RowLayout.h"
#include "arrow/rows/RowSeam.h"
#include "model/ChildProject.h"
#include "model/MainProject.h"

namespace tarnevo {

namespace {

// Hidden sub-projects keep rows too: they must come back at the new layer distance.
void RowsToYEverywhere(CBaseProject& network) {
    CRowLayout(network).RowsToY();
    for (auto& [code, work] : network.workMap)
        if (CChildProject* child = work->AsChildProject()) RowsToYEverywhere(child->network);
}

}  // namespace

void CMainProject::ApplyArrowSetting(CArrowSetting setting) {
    const bool restDays = planSetting.arrowSetting.restDaysShown != setting.restDaysShown;
    {
        CChangeTransaction transaction(*this, "双代号图设置");
        planSetting.arrowSetting = std::move(setting);
        RowsToYEverywhere(*this);
        // Relation lines are placed in the commit, on node x and on the merged start and end
        // of the new setting.
        CChangeSteps steps;
        steps.sort = false;
        steps.recalculate = false;
        steps.placeRows = [this] { CRowSeam(*this).PlaceRelationLines(); };
        EndChange(steps);
        restDaysChanged = restDays;
    }
    restDaysChanged = false;
}

void CMainProject::ChangePlanSetting(const std::function<void(CPlanSetting&)>& edit) {
    CChangeTransaction transaction(*this, "网络图设置");
    edit(planSetting);
    CChangeSteps steps;
    steps.sort = false;
    steps.recalculate = false;
    steps.arrowUpdate = false;
    EndChange(steps);
}

}  // namespace tarnevo
