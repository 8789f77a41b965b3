#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/TimeUnit.h"
#include "platform/DialogModel.h"
#include "schedule/CalendarSet.h"

namespace tarnevo {

class Ui;

// The calendar data dialog: the list of calendars, a month display whose cells toggle dated
// exceptions, the two week rows of rest days, adding and deleting calendars and, in hour
// plans, the working hours.
//
// It edits a copy of the plan's calendars. The caller runs the dialog and, on confirmation,
// puts Calendars() back into the plan and recalculates; cancelling leaves the plan untouched
// (so a cancelled dialog can never leave calendars that the schedule was not computed with).
class CCalendarDialogModel : public CDialogModel {
public:
    static constexpr const char* kTitle = "日历数据";
    static constexpr const char* kListLabel = "日历种类";
    static constexpr const char* kWeekGridTitle = "周休设置";
    static constexpr const char* kAllRestMessage = "不能都为休息日！";
    static constexpr const char* kDuplicateCodeMessage = "日历代码不能相同，请换一个代码。";
    static constexpr const char* kEmptyCodeMessage = "日历代码不能为空，请输入一个代码。";
    static constexpr const char* kDeleteQuestion = "确实要删除吗？";
    static constexpr const char* kErrorCaption = "错误";
    static constexpr int kMonthRows = 6;
    static constexpr int kMonthColumns = 7;
    static constexpr int kFirstYear = 1990;
    static constexpr int kLastYear = 2030;

    // `today` picks the month shown first (kept within 1990-01 .. 2030-12). A set without
    // calendars gets the default calendar, so there is always one to edit.
    CCalendarDialogModel(const CCalendarSet& calendars, ETimeUnit unit, const CDateTime& today);

    const CCalendarSet& Calendars() const { return calendars_; }
    ETimeUnit Unit() const { return calendars_.Unit(); }

    // --- the list "日历种类": code, a colon and the name, in code order ---
    std::vector<std::string> ListTexts() const;
    std::vector<std::string> Codes() const;
    const std::string& SelectedCode() const { return selected_; }
    const CCalendarData& Selected() const { return *calendars_.Find(selected_); }
    bool Select(const std::string& code);

    // --- the month display ---
    int Year() const { return year_; }
    int Month() const { return month_; }
    std::string Caption() const;               // "%Y年%m月"
    static const char* DayHeader(int column);  // "日", "一" .. "六"
    // The date in a cell; nothing for the empty cells before the 1st and after the last day.
    std::optional<CDateTime> CellDate(int row, int column) const;
    std::string CellText(int row, int column) const;  // "%#d", empty for empty cells
    bool CellMarked(int row, int column) const;       // a rest day
    // Toggles the day and records it as a special day; empty cells do nothing.
    bool ClickDay(int row, int column);
    // "<" / ">" move by -1 / +1 month, "<<" / ">>" by -12 / +12; refused past the bounds.
    bool CanMoveMonths(int months) const;
    bool MoveMonths(int months);

    // --- the weekly grid "周休设置": row 0/1 are the two week rows, columns Sunday first ---
    bool WeekCellMarked(int row, int weekday) const;
    // Refuses (with "不能都为休息日！") to make the last working cell a rest day.
    bool ClickWeekCell(int row, int weekday, Ui& ui);

    // --- "增加", "删除", "工作时间...", "导入..." ---
    // Runs the add-calendar dialog; a new all-working calendar becomes the one edited.
    bool AddCalendar(Ui& ui);
    bool CanDelete() const;
    // Asks "确实要删除吗？" and removes the selected calendar on OK.
    bool DeleteSelected(Ui& ui);
    bool CanEditHours() const { return Unit() == ETimeUnit::Hour; }
    // Runs the working-time dialog and applies its hours on OK.
    bool EditHours(Ui& ui);
    bool CanImport() const { return false; }

private:
    CCalendarData& Editing() { return *calendars_.Find(selected_); }
    int64_t MonthIndex() const { return static_cast<int64_t>(year_) * 12 + (month_ - 1); }

    CCalendarSet calendars_;
    std::string selected_;
    int year_ = kFirstYear;
    int month_ = 1;
};

}  // namespace tarnevo
