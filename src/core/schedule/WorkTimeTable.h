#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/DateTime.h"
#include "base/Span.h"
#include "schedule/UnitGrid.h"

namespace tarnevo {

class CCalendarData;

// Moves instants by working time exactly as CCalendarData::AddWorkTime does, but in constant
// time: a dense table of the calendar's working units over a window of dates, which widens to
// the dates a calculation asks for. A move the window does not hold is asked of the calendar
// itself, and the window then grows to cover it.
//
// The table is a snapshot of the calendar, which must outlive it and not change meanwhile:
// it lives for one calculation.
class CWorkTimeTable {
public:
    explicit CWorkTimeTable(const CCalendarData& calendar);

    const CCalendarData& Calendar() const { return calendar_; }
    CDateTime AddWorkTime(const CDateTime& instant, const CSpan& span);

private:
    // The boundary unit a move of n whole units from unit `from` ends at; nothing when the
    // window cannot tell.
    std::optional<int64_t> Lookup(int64_t from, int64_t n) const;
    // Widens the window so that it holds the units `low` .. `high`.
    void Cover(int64_t low, int64_t high);
    CDateTime UnitStart(int64_t unit) const;

    const CCalendarData& calendar_;
    CUnitGrid grid_;
    int64_t first_ = 0;              // the unit at the window's first boundary
    std::vector<int32_t> prefix_;    // working units between first_ and first_ + i
    std::vector<int32_t> reaching_;  // the first i with prefix_[i] >= k, for k >= 1
};

}  // namespace tarnevo
