#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/EditState.h"

namespace tarnevo {

class CMainProject;
class CWork;
class CWorkTableModel;

// What the work table does to the plan: the double click by editing state, column resizing
// and moving from the header, the settings dialog and "查找". Changes of the table's layout
// end like every change: the modified flag and one refresh of all views.
class CWorkTableCommands {
public:
    static constexpr const char* kFindPrompt = "请输入工作代码：";

    // The project outlives the commands.
    explicit CWorkTableCommands(CMainProject& project);

    // Opens the work dialog for a work in the modify state; true when the work was changed.
    // By default it is the network's ModifyWork, which runs the work dialog through the Ui.
    std::function<bool(CWork&)> openWorkDialog;

    // Modify: the work dialog; delete: asks and deletes; add: adds a new work to the work's
    // network. Other states do nothing. The work may be gone afterwards.
    bool DoubleClickWork(CWork& work, EEditState editState);

    // Header drags. A width below 10 stores 10. A column can not be dropped on a fixed
    // position.
    bool ResizeColumn(int position, int32_t width);
    bool MoveColumn(int from, int to);

    // "工作表设置": on confirmation the setting is replaced, the views refreshed and the plan
    // marked modified; a cancelled dialog changes nothing.
    bool EditSettings();

    // "查找": the row of the work with this code; a code no row shows gets a message.
    std::optional<size_t> Find(const CWorkTableModel& table, const std::string& code);

private:
    void EndChange();

    CMainProject& project_;
};

}  // namespace tarnevo
