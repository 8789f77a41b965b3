#include "schedule/WorkTimeTable.h"

#include <algorithm>
#include <cmath>

#include "schedule/CalendarData.h"
#include "schedule/LinearDates.h"

namespace tarnevo {

namespace {

// A window never holds more units than this (about 114 years of hours): moves beyond it are
// rare enough to be asked of the calendar.
constexpr int64_t kMostUnits = int64_t{1} << 20;
// A first window reaches a year to either side of what was asked, so a whole plan usually
// fits in it from the start.
constexpr int64_t kFirstMarginDays = 366;

}  // namespace

namespace {

std::vector<std::pair<double, int32_t>> SpecialDaysOf(const CCalendarData& calendar) {
    std::vector<std::pair<double, int32_t>> days;
    days.reserve(calendar.SpecialDayCount());
    for (size_t i = 0; i < calendar.SpecialDayCount(); ++i) {
        const CSpacialDay& day = calendar.SpecialDayAt(i);
        days.emplace_back(day.date.value, day.working);
    }
    return days;
}

}  // namespace

CWorkTimeTable::CWorkTimeTable(const CCalendarData& calendar)
    : calendar_(&calendar),
      grid_(calendar.Unit()),
      weekFlags_(calendar.GetWeekFlags()),
      hourFlags_(calendar.GetHourFlags()),
      specialDays_(SpecialDaysOf(calendar)) {}

bool CWorkTimeTable::Matches(const CCalendarData& calendar) const {
    if (calendar.Unit() != grid_.Unit() || calendar.GetWeekFlags() != weekFlags_ ||
        calendar.GetHourFlags() != hourFlags_ || calendar.SpecialDayCount() != specialDays_.size())
        return false;
    for (size_t i = 0; i < specialDays_.size(); ++i) {
        const CSpacialDay& day = calendar.SpecialDayAt(i);
        if (day.date.value != specialDays_[i].first || day.working != specialDays_[i].second)
            return false;
    }
    return true;
}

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
    if (!instant.IsValid()) return calendar_->AddWorkTime(instant, span);
    return DateOfLinear(AddWorkTime(Linear(instant), span.days));
}

double CWorkTimeTable::AddWorkTime(double linear, double days) {
    // The table answers moves from instants after 1899-12-30 (held as their own linear count);
    // anything else is left to the calendar.
    const bool plain = linear >= 0.0 && linear <= CDateTime::kMaxValue && days != 0.0 &&
                       std::isfinite(days) && std::abs(days) < kMostUnits;
    if (plain) {
        const int64_t n = WholeUnits(days, grid_.Unit());
        // The unit holding the instant, placed to the nearest second as CUnitGrid does.
        const auto second = static_cast<int64_t>(linear * 86400.0 + 0.5);
        const int64_t from = second / (86400 / grid_.UnitsPerDay());
        if (const std::optional<int64_t> to = Lookup(from, n))
            return linear + static_cast<double>(*to - from) / grid_.UnitsPerDay();
    }
    const CDateTime instant = DateOfLinear(linear);
    const CDateTime result = calendar_->AddWorkTime(instant, CSpan(days));
    if (plain && CUnitGrid::IsUsable(result)) {
        const int64_t from = grid_.UnitOf(instant);
        const int64_t to = grid_.UnitOf(result);
        Cover(std::min(from, to), std::max(from, to));
    }
    return Linear(result);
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
    calendar_->GetWorkPeriods(UnitStart(first), UnitStart(last), grid_.Unit() == ETimeUnit::Hour,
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
