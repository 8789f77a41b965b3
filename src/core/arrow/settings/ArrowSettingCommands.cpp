#include "arrow/settings/ArrowSettingCommands.h"

#include "arrow/settings/ArrowSettingDialogModel.h"
#include "arrow/settings/NetworkColourDialogModel.h"
#include "arrow/rows/RelayoutCommand.h"
#include "arrow/settings/RowFlagDialogModel.h"
#include "model/MainProject.h"

namespace tarnevo {

namespace {

// The Qt dialog confirms on its own "确定"; the rules run again here so that a dialog that
// let a wrong value through still changes nothing.
template <typename Model>
bool Run(CMainProject& project, Model& model) {
    Ui& ui = project.GetUi();
    return ui.RunDialog(model) && model.Confirm(ui);
}

}  // namespace

bool CArrowSettingCommands::EditArrowSetting() {
    CArrowSettingDialogModel model(project_.planSetting.arrowSetting, project_);
    if (!Run(project_, model)) return false;
    // Every row and relation line of a large plan is gone through.
    CWaitCursor wait(project_.GetUi());
    project_.ApplyArrowSetting(model.Result());
    return true;
}

bool CArrowSettingCommands::EditColours() {
    CNetworkColourDialogModel model(project_.planSetting);
    if (!Run(project_, model)) return false;
    project_.ChangePlanSetting([&model](CPlanSetting& setting) { model.Store(setting); });
    return true;
}

bool CArrowSettingCommands::EditRowFlags() {
    CRowFlagDialogModel model(project_.planSetting.rowFlagSetting);
    if (!Run(project_, model)) return false;
    project_.ChangePlanSetting(
        [&model](CPlanSetting& setting) { setting.rowFlagSetting = model.Result(); });
    return true;
}

bool CArrowSettingCommands::Relayout() {
    return CRelayoutCommand::Run(project_);
}

}  // namespace tarnevo
