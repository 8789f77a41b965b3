#include "schedule/WorkTimeTable.h"

#include <algorithm>
#include <cmath>

#include "schedule/CalendarData.h"

namespace tarnevo {

namespace {

// A window never holds more units than this (about 114 years of hours): moves beyond it are
// rare enough to be asked of the calendar.
constexpr int64_t kMostUnits = int64_t{1} << 20;
// A first window reaches a year to either side of what was asked, so a whole plan usually
// fits in it from the start.
constexpr int64_t kFirstMarginDays = 366;

}  // namespace

CWorkTimeTable::CWorkTimeTable(const CCalendarData& calendar)
    : calendar_(calendar), grid_(calendar.Unit()) {}

CDateTime CWorkTimeTable::UnitStart(int64_t unit) const {
    return CDateTime::FromLinear(static_cast<double>(unit) / grid_.UnitsPerDay());
}

std::optional<int64_t> CWorkTimeTable::Lookup(int64_t from, int64_t n) const {
    if (prefix_.empty() || from < first_) return std::nullopt;
    const int64_t at = from - first_;
    if (at >= static_cast<int64_t>(prefix_.size())) return std::nullopt;
    const int64_t target = prefix_[at] + n;
    // Forwards the n-th working unit must lie in the window; backwards the answer is only
    // certain when a working unit of the window precedes it.
    if (target < 1 || target > prefix_.back()) return std::nullopt;
    return first_ + reaching_[target];
}

CDateTime CWorkTimeTable::AddWorkTime(const CDateTime& instant, const CSpan& span) {
    if (span.days == 0.0 || !CUnitGrid::IsUsable(instant) || !std::isfinite(span.days))
        return calendar_.AddWorkTime(instant, span);
    const int64_t n = WholeUnits(span.days, grid_.Unit());
    const int64_t from = grid_.UnitOf(instant);
    if (std::abs(n) < kMostUnits) {
        if (const std::optional<int64_t> to = Lookup(from, n))
            return grid_.Shift(instant, *to - from);
    }
    const CDateTime result = calendar_.AddWorkTime(instant, span);
    if (std::abs(n) < kMostUnits && CUnitGrid::IsUsable(result)) {
        const int64_t to = grid_.UnitOf(result);
        Cover(std::min(from, to), std::max(from, to));
    }
    return result;
}

void CWorkTimeTable::Cover(int64_t low, int64_t high) {
    const int64_t margin = kFirstMarginDays * grid_.UnitsPerDay();
    int64_t first = low - margin;
    int64_t last = high + margin;
    if (!prefix_.empty()) {
        // Grow by at least the present size on the side that is short, so that a plan walking
        // away from the window costs few rebuilds.
        const int64_t size = static_cast<int64_t>(prefix_.size()) - 1;
        const int64_t oldLast = first_ + size;
        first = low < first_ ? std::min(first, first_ - size) : first_;
        last = high > oldLast ? std::max(last, oldLast + size) : oldLast;
    }
    // One unit is kept from either limit so that every move inside the window stays in range.
    first = std::max(first, grid_.First() + 1);
    last = std::min(last, grid_.Last() - 1);
    if (last <= first || last - first > kMostUnits) return;

    std::vector<WorkPeriod> periods;
    calendar_.GetWorkPeriods(UnitStart(first), UnitStart(last), grid_.Unit() == ETimeUnit::Hour,
                             periods);
    std::vector<int32_t> prefix(static_cast<size_t>(last - first) + 1, 0);
    std::vector<int32_t> reaching{0};
    int64_t at = 0;
    int32_t count = 0;
    for (const WorkPeriod& period : periods) {
        const int64_t runStart = grid_.UnitOf(period.start) - first;
        const int64_t runEnd = grid_.UnitOf(period.end) - first;
        for (; at < runStart; ++at) prefix[at + 1] = count;
        for (; at < runEnd; ++at) {
            prefix[at + 1] = ++count;
            reaching.push_back(static_cast<int32_t>(at + 1));
        }
    }
    for (; at < last - first; ++at) prefix[at + 1] = count;
    first_ = first;
    prefix_ = std::move(prefix);
    reaching_ = std::move(reaching);
}

}  // namespace tarnevo
