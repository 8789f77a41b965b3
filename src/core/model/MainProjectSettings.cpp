#include "model/MainProject.h"

namespace tarnevo {

void CMainProject::ApplyArrowSetting(CArrowSetting setting) {
    const bool restDays = planSetting.arrowSetting.restDaysShown != setting.restDaysShown;
    {
        CChangeTransaction transaction(*this, "双代号图设置");
        planSetting.arrowSetting = std::move(setting);
        if (keeper) keeper->RowsToY(*this);
        // Relation lines are placed in the commit, on node x and on the merged start and end
        // of the new setting.
        CChangeSteps steps;
        steps.sort = false;
        steps.recalculate = false;
        steps.placeRows = [this] {
            if (keeper) keeper->PlaceRelationLines(*this);
        };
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
