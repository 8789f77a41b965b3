/*
 * Keeps the state behind the calendar dialog: a copy of the calendar set, the code of the selected
 * calendar and the month on display. The grid methods turn a cell into a date from year_ and
 * month_, read its mark through Selected() and write clicks through Editing(). Both dereference
 * the lookup of selected_ untested, so whatever adds, deletes or selects must leave selected_
 * naming a calendar in the set.
 */
#include "schedule/CalendarDialogModel.h"

#include <algorithm>
#include <memory>

#include "base/DateFormat.h"
#include "platform/Ui.h"
#include "schedule/AddCalendarDialogModel.h"
#include "schedule/UnitGrid.h"
#include "schedule/WorkHoursDialogModel.h"

namespace tarnevo {

namespace {

// Measures from the 1st of this month to the 1st of the next, so leap years need no table; 2030-12
// is measured up to 2031-01-01 and gives 31.
int DaysInMonth(int year, int month) {
    const int nextYear = month == 12 ? year + 1 : year;
    const int nextMonth = month == 12 ? 1 : month + 1;
    return static_cast<int>(DaysFromCivil(nextYear, nextMonth, 1) - DaysFromCivil(year, month, 1));
}

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

}  // namespace

CCalendarDialogModel::CCalendarDialogModel(const CCalendarSet& calendars, ETimeUnit unit,
                                           const CDateTime& today)
    : calendars_(calendars) {
    // The unit goes in first because CreateDefault builds its calendar with the set's current
    // unit.
    calendars_.SetUnit(unit);
    if (calendars_.Count() == 0) calendars_.CreateDefault(CDateTime(), CSpan());
    selected_ = calendars_.Contains(CCalendarSet::kDefaultCode)
                    ? CCalendarSet::kDefaultCode
                    : calendars_.Calendars().begin()->first;
    CCivilDateTime now;
    if (today.ToCivil(now)) {
        year_ = now.year;
        month_ = now.month;
    }
    // A month outside the range moves to the nearest end: 1985-07 becomes 1990-01 and 2035-03
    // becomes 2030-12.
    if (year_ < kFirstYear) {
        year_ = kFirstYear;
        month_ = 1;
    } else if (year_ > kLastYear) {
        year_ = kLastYear;
        month_ = 12;
    }
}

// Codes sort as text, so "10" comes before "2". Codes() walks the same map, so equal positions in
// both lists mean the same calendar.
std::vector<std::string> CCalendarDialogModel::ListTexts() const {
    std::vector<std::string> texts;
    for (const auto& [code, calendar] : calendars_.Calendars())
        texts.push_back(code + ":" + calendar->name);
    return texts;
}

std::vector<std::string> CCalendarDialogModel::Codes() const {
    std::vector<std::string> codes;
    for (const auto& entry : calendars_.Calendars()) codes.push_back(entry.first);
    return codes;
}

bool CCalendarDialogModel::Select(const std::string& code) {
    if (!calendars_.Contains(code)) return false;
    selected_ = code;
    return true;
}

std::string CCalendarDialogModel::Caption() const {
    return FormatDate(CDateTime::FromCivil(year_, month_, 1), "%Y年%m月");
}

const char* CCalendarDialogModel::DayHeader(int column) {
    static constexpr const char* kHeaders[kMonthColumns] = {"日", "一", "二", "三",
                                                            "四", "五", "六"};
    return kHeaders[column];
}

std::optional<CDateTime> CCalendarDialogModel::CellDate(int row, int column) const {
    const int64_t first = CUnitGrid::DayNumberOfCivil(year_, month_, 1);
    // With Sunday as 0, a month starting on Wednesday (3) puts 0 * 7 + 3 - 3 + 1 = 1 in column 3
    // of row 0; column 2 gives 0 and stays empty.
    const int day = row * kMonthColumns + column - CUnitGrid::Weekday(first) + 1;
    if (day < 1 || day > DaysInMonth(year_, month_)) return std::nullopt;
    return CDateTime::FromCivil(year_, month_, day);
}

std::string CCalendarDialogModel::CellText(int row, int column) const {
    const auto date = CellDate(row, column);
    return date ? FormatDate(*date, "%#d") : std::string();
}

bool CCalendarDialogModel::CellMarked(int row, int column) const {
    const auto date = CellDate(row, column);
    return date && !Selected().IsWorkDay(*date);
}

bool CCalendarDialogModel::ClickDay(int row, int column) {
    const auto date = CellDate(row, column);
    // A second click on a day does not delete its exception but replaces it with the opposite one.
    if (!date) return false;
    // The mark flips, so the day now works exactly when it did not.
    Editing().SetSpecialDay(*date, !Selected().IsWorkDay(*date));
    return true;
}

bool CCalendarDialogModel::CanMoveMonths(int months) const {
    const int64_t target = MonthIndex() + months;
    return target >= static_cast<int64_t>(kFirstYear) * 12 &&
           target <= static_cast<int64_t>(kLastYear) * 12 + 11;
}

bool CCalendarDialogModel::MoveMonths(int months) {
    if (!CanMoveMonths(months)) return false;
    const int64_t target = MonthIndex() + months;
    // 1990-12 has index 1990 * 12 + 11 = 23891; one month on, 23892 divides into year 1991 with
    // remainder 0, which is January.
    year_ = static_cast<int>(target / 12);
    month_ = static_cast<int>(target % 12) + 1;
    return true;
}

bool CCalendarDialogModel::WeekCellMarked(int row, int weekday) const {
    return Selected().WeekFlag(row, weekday) == 0;
}

bool CCalendarDialogModel::ClickWeekCell(int row, int weekday, Ui& ui) {
    const CCalendarData& calendar = Selected();
    int rest = 0;
    for (const auto& weekRow : calendar.GetWeekFlags())
        rest += static_cast<int>(std::count(weekRow.begin(), weekRow.end(), 0));
    const bool working = calendar.WeekFlag(row, weekday) != 0;
    // Of the 14 cells, 13 at rest and a working one clicked means the last working cell is about
    // to go. Clicking a rest cell passes, since it adds working time.
    if (working && rest == CCalendarData::kWeekRows * CCalendarData::kWeekdays - 1) {
        ui.Message(kAllRestMessage, EMessageButtons::Ok, EMessageIcon::Error, kErrorCaption);
        return false;
    }
    Editing().SetWeekFlag(row, weekday, working ? 0 : 1);
    return true;
}

bool CCalendarDialogModel::AddCalendar(Ui& ui) {
    // The suggested code is the count plus one, which may be taken after deletions: "1" and "3"
    // suggest "3" again. The check below then refuses it.
    CAddCalendarDialogModel add(IntToText(static_cast<long long>(calendars_.Count()) + 1), "");
    if (!ui.RunDialog(add)) return false;
    if (IsBlank(add.code)) {
        ui.Message(kEmptyCodeMessage, EMessageButtons::Ok, EMessageIcon::Error);
        return false;
    }
    if (calendars_.Contains(add.code)) {
        ui.Message(kDuplicateCodeMessage, EMessageButtons::Ok, EMessageIcon::Error);
        return false;
    }
    calendars_.Add(std::make_unique<CCalendarData>(Unit(), add.code, add.name));
    selected_ = add.code;
    return true;
}

bool CCalendarDialogModel::CanDelete() const {
    return calendars_.Count() > 1 && selected_ != CCalendarSet::kDefaultCode;
}

bool CCalendarDialogModel::DeleteSelected(Ui& ui) {
    if (!CanDelete()) return false;
    if (ui.Message(kDeleteQuestion, EMessageButtons::OkCancel) != EMessageAnswer::Ok) return false;
    calendars_.Remove(selected_);
    // The old code names nothing now, so another is chosen at once; CanDelete required two
    // calendars, so begin() is valid.
    selected_ = calendars_.Contains(CCalendarSet::kDefaultCode)
                    ? CCalendarSet::kDefaultCode
                    : calendars_.Calendars().begin()->first;
    return true;
}

bool CCalendarDialogModel::EditHours(Ui& ui) {
    if (!CanEditHours()) return false;
    CWorkHoursDialogModel hours(Selected());
    if (!ui.RunDialog(hours)) return false;
    Editing().SetHourFlags(hours.Flags());
    return true;
}

}  // namespace tarnevo
