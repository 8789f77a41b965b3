#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "base/Span.h"
#include "schedule/CalendarData.h"
#include "schedule/UnitGrid.h"

namespace tarnevo {

// Moves instants by working time exactly as CCalendarData::AddWorkTime does, but in constant
// time: a dense table of the calendar's working units over a window of dates, which widens to
// the dates a calculation asks for. A move the window does not hold is asked of the calendar
// itself, and the window then grows to cover it.
//
// The table is a snapshot of what decides the calendar's working time; it keeps serving the
// calendar across calculations for as long as Matches says the calendar is unchanged. The
// calendar it was last bound to must outlive every move asked of it.
class CWorkTimeTable {
public:
    explicit CWorkTimeTable(const CCalendarData& calendar);

    // True while the calendar decides working time as it did when the table was made.
    bool Matches(const CCalendarData& calendar) const;
    // Serves `calendar`, which must match, from now on (the one held may have gone).
    void Bind(const CCalendarData& calendar) { calendar_ = &calendar; }
    CDateTime AddWorkTime(const CDateTime& instant, const CSpan& span);
    // The same on a linear day count (see LinearDates.h) and a span in days.
    double AddWorkTime(double linear, double days);

private:
    // The boundary unit a move of n whole units from unit `from` ends at; nothing when the
    // window cannot tell.
    std::optional<int64_t> Lookup(int64_t from, int64_t n) const;
    // Widens the window so that it holds the units `low` .. `high`.
    void Cover(int64_t low, int64_t high);
    CDateTime UnitStart(int64_t unit) const;

    const CCalendarData* calendar_;
    CUnitGrid grid_;
    CCalendarData::WeekFlags weekFlags_;
    CCalendarData::HourFlags hourFlags_;
    std::vector<std::pair<double, int32_t>> specialDays_;
    int64_t first_ = 0;              // the unit at the window's first boundary
    std::vector<int32_t> prefix_;    // working units between first_ and first_ + i
    std::vector<int32_t> reaching_;  // the first i with prefix_[i] >= k, for k >= 1
};

}  // namespace tarnevo
