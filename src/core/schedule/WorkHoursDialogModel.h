#pragma once

#include <array>
#include <string>

#include "platform/DialogModel.h"
#include "schedule/CalendarData.h"

namespace tarnevo {

class Ui;

// The working-time dialog: 24 cells in 6 rows of 4, cell n (labelled "1" .. "24" in row order)
// standing for the hour that begins at (n - 1):00; a marked cell is a non-working hour.
class CWorkHoursDialogModel : public CDialogModel {
public:
    static constexpr const char* kTitle = "工作时间设置";
    static constexpr const char* kCodeLabel = "日历序号：";
    static constexpr const char* kNameLabel = "日历名称：";
    static constexpr const char* kAllIdleMessage = "不能都为休息时间！";
    static constexpr int kRows = 6;
    static constexpr int kColumns = 4;

    explicit CWorkHoursDialogModel(const CCalendarData& calendar);

    const std::string& Code() const { return code_; }
    const std::string& Name() const { return name_; }
    static int HourOf(int row, int column) { return row * kColumns + column; }
    static std::string CellText(int row, int column);
    bool IsMarked(int row, int column) const { return marked_[HourOf(row, column)]; }

    // Toggles a cell. Marking the last working hour is refused with a message, for the same
    // reason the weekly grid keeps one working day: a calendar without working time would push
    // every date to the end of the date range.
    bool ToggleCell(int row, int column, Ui& ui);

    // The hour flags the dialog stands for: unmarked 1, marked 0.
    CCalendarData::HourFlags Flags() const;

private:
    std::string code_;
    std::string name_;
    std::array<bool, CCalendarData::kHours> marked_{};
};

}  // namespace tarnevo
