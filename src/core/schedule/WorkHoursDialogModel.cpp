/*
 * Edits a copy of a calendar's working hours, held as marks on the idle ones, and turns the marks
 * back into hour flags on request.
 */
#include "schedule/WorkHoursDialogModel.h"

#include <algorithm>

#include "base/DateFormat.h"
#include "platform/Ui.h"

namespace tarnevo {

CWorkHoursDialogModel::CWorkHoursDialogModel(const CCalendarData& calendar)
    : code_(calendar.code), name_(calendar.name) {
    for (int h = 0; h < CCalendarData::kHours; ++h) marked_[h] = calendar.HourFlag(h) == 0;
}

// Row 1, column 2 is hour 6 and reads "7".
std::string CWorkHoursDialogModel::CellText(int row, int column) {
    return IntToText(HourOf(row, column) + 1);
}

bool CWorkHoursDialogModel::ToggleCell(int row, int column, Ui& ui) {
    bool& cell = marked_[HourOf(row, column)];
    const auto idle = std::count(marked_.begin(), marked_.end(), true);
    // With 23 hours idle, an unmarked cell is the last working one and stays so; clearing a mark
    // is not restricted.
    if (!cell && idle == CCalendarData::kHours - 1) {
        ui.Message(kAllIdleMessage, EMessageButtons::Ok, EMessageIcon::Error, "错误");
        return false;
    }
    cell = !cell;
    return true;
}

CCalendarData::HourFlags CWorkHoursDialogModel::Flags() const {
    CCalendarData::HourFlags flags{};
    for (int h = 0; h < CCalendarData::kHours; ++h) flags[h] = marked_[h] ? 0 : 1;
    return flags;
}

}  // namespace tarnevo
