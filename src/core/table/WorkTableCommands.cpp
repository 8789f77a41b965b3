/*
 * Turns user actions on the work table into changes of the project. The layout actions alter the
 * project's table setting first and then call EndChange, which they skip when the action is
 * refused or cancelled. A double click goes through openWorkDialog or to the work's network, and
 * Find only looks up a row.
 */
#include "table/WorkTableCommands.h"

#include "model/DocumentBase.h"
#include "model/MainProject.h"
#include "table/WorkTableDialogModel.h"
#include "table/WorkTableModel.h"

namespace tarnevo {

CWorkTableCommands::CWorkTableCommands(CMainProject& project)
    : openWorkDialog([](CWork& work) {
          CBaseProject* network = work.project;
          return network && network->ModifyWork(work);
      }),
      project_(project) {}

bool CWorkTableCommands::DoubleClickWork(CWork& work, EEditState editState) {
    // A work without a network of its own is deleted from, or added to, the main project.
    CBaseProject* network = work.project ? work.project : &project_;
    switch (editState) {
        case EEditState::Modify: return openWorkDialog && openWorkDialog(work);
        case EEditState::Delete: {
            // Copied, because the deletion may destroy the work while its code is still in use.
            const std::string code = work.code;
            if (project_.GetUi().Message("您确实要删除工作" + code + "吗?", EMessageButtons::YesNo,
                                         EMessageIcon::Question, std::string(),
                                         EMessageAnswer::No) != EMessageAnswer::Yes)
                return false;
            return network->DeleteWork(code, true);
        }
        case EEditState::Add: return network->AddNewWork(-1) != nullptr;
        default: return false;
    }
}

void CWorkTableCommands::EndChange() {
    // Only the table's look changed: no date, no diagram.
    CChangeTransaction transaction(project_, "工作表设置");
    CChangeSteps steps;
    steps.sort = false;
    steps.recalculate = false;
    steps.arrowUpdate = false;
    steps.refreshDerived = false;
    project_.EndChange(steps);
}

bool CWorkTableCommands::ResizeColumn(int position, int32_t width) {
    CColumn* column = project_.barDocument.tableSetting.ColumnAt(position);
    if (!column) return false;
    const int32_t before = column->width;
    column->SetWidth(width);
    // Compares stored widths, since SetWidth may adjust the argument: a column at 10 dragged to 6
    // stores 10 again, and no refresh follows.
    if (column->width == before) return false;
    EndChange();
    return true;
}

bool CWorkTableCommands::MoveColumn(int from, int to) {
    CWorkTableSetting& setting = project_.barDocument.tableSetting;
    // With two fixed columns the targets 0 and 1 are refused, and 2 is the first one allowed.
    if (from == to || to < setting.FixedCount()) return false;
    if (!setting.MoveColumn(from, to)) return false;
    EndChange();
    return true;
}

bool CWorkTableCommands::EditSettings() {
    CWorkTableSetting& setting = project_.barDocument.tableSetting;
    CWorkTableDialogModel model(setting, project_);
    // Confirm runs only after an accepted dialog, and has to come before Setting() is taken
    // because it copies the dialog's remaining values into it.
    if (!project_.GetUi().RunDialog(model) || !model.Confirm(project_.GetUi())) return false;
    setting = model.Setting().Clone();
    EndChange();
    return true;
}

std::optional<size_t> CWorkTableCommands::Find(const CWorkTableModel& table,
                                               const std::string& code) {
    // An empty code ends the search without a message.
    if (code.empty()) return std::nullopt;
    const auto row = table.FindRow(code);
    if (!row) project_.GetUi().Message("没有找到代码为" + code + "的工作。");
    return row;
}

}  // namespace tarnevo
