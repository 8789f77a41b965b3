#include "schedule/CalendarData.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "schedule/UnitGrid.h"
#include "schedule/WorkUnitIndex.h"

namespace tarnevo {

namespace {

// 1990-01-01, the Monday from which the week rows alternate.
constexpr int64_t kWeekRowOrigin = 32874;
// Longer than the whole date range: a move this long ends at a limit anyway, and clamping keeps
// the conversion to whole units inside a long.
constexpr double kLongestMoveDays = 4.0e6;

}  // namespace

CCalendarData::CCalendarData(ETimeUnit unit, std::string calendarCode, std::string calendarName)
    : code(std::move(calendarCode)), name(std::move(calendarName)), unit_(unit) {
    hourFlags_.fill(1);
    for (auto& row : weekFlags_) row.fill(1);
}

CCalendarData::CCalendarData(const CCalendarData& other)
    : CObject(),
      schema(other.schema),
      code(other.code),
      name(other.name),
      planStart(other.planStart),
      planSpan(other.planSpan),
      reservedDate(other.reservedDate),
      unit_(other.unit_),
      hourFlags_(other.hourFlags_),
      weekFlags_(other.weekFlags_) {
    specialDays_.reserve(other.specialDays_.size());
    for (const auto& day : other.specialDays_)
        specialDays_.push_back(std::make_unique<CSpacialDay>(*day));
}

CCalendarData& CCalendarData::operator=(const CCalendarData& other) {
    if (this != &other) *this = CCalendarData(other);
    return *this;
}

CCalendarData::CCalendarData(CCalendarData&& other) noexcept = default;
CCalendarData& CCalendarData::operator=(CCalendarData&& other) noexcept = default;
CCalendarData::~CCalendarData() = default;

void CCalendarData::DropIndex() {
    dayIndex_.reset();
    hourIndex_.reset();
}

void CCalendarData::SetUnit(ETimeUnit unit) {
    unit_ = unit;
    DropIndex();
}

void CCalendarData::SetWeekFlag(int row, int weekday, int32_t flag) {
    weekFlags_[row][weekday] = flag;
    DropIndex();
}

void CCalendarData::SetWeekFlags(const WeekFlags& flags) {
    weekFlags_ = flags;
    DropIndex();
}

void CCalendarData::SetHourFlag(int hour, int32_t flag) {
    hourFlags_[hour] = flag;
    DropIndex();
}

void CCalendarData::SetHourFlags(const HourFlags& flags) {
    hourFlags_ = flags;
    DropIndex();
}

void CCalendarData::AppendSpecialDay(const CDateTime& date, int32_t working) {
    specialDays_.push_back(std::make_unique<CSpacialDay>(date, working));
    DropIndex();
}

void CCalendarData::SetSpecialDay(const CDateTime& date, bool working) {
    if (!CUnitGrid::IsUsable(date)) return;
    const int64_t day = CUnitGrid::DayNumber(date);
    std::erase_if(specialDays_, [day](const std::unique_ptr<CSpacialDay>& s) {
        return CUnitGrid::IsUsable(s->date) && CUnitGrid::DayNumber(s->date) == day;
    });
    specialDays_.push_back(std::make_unique<CSpacialDay>(date.DateOnly(), working ? 1 : 0));
    DropIndex();
}

void CCalendarData::ClearSpecialDays() {
    specialDays_.clear();
    DropIndex();
}

void CCalendarData::SetPlanRange(const CDateTime& start, const CSpan& span) {
    planStart = start;
    planSpan = span;
}

int CCalendarData::WeekRowOf(int64_t dayNumber) {
    // Floor division keeps the alternation going backwards before 1990 instead of giving
    // two neighbouring weeks the same row.
    const int64_t w = CUnitGrid::FloorDiv(dayNumber - kWeekRowOrigin + 1, 7);
    return CUnitGrid::FloorMod(w, 2) == 0 ? 1 : 0;
}

bool CCalendarData::IsWeekWorkDay(int64_t dayNumber) const {
    return weekFlags_[WeekRowOf(dayNumber)][CUnitGrid::Weekday(dayNumber)] != 0;
}

bool CCalendarData::IsWorkDayNumber(int64_t dayNumber) const {
    for (const auto& special : specialDays_) {
        // A special day without a usable date matches no day.
        if (CUnitGrid::IsUsable(special->date) && CUnitGrid::DayNumber(special->date) == dayNumber)
            return special->working != 0;
    }
    return IsWeekWorkDay(dayNumber);
}

bool CCalendarData::IsWorkDay(const CDateTime& date) const {
    if (!CUnitGrid::IsUsable(date)) return false;
    return IsWorkDayNumber(CUnitGrid::DayNumber(date));
}

bool CCalendarData::IsWorkHour(const CDateTime& instant) const {
    if (!CUnitGrid::IsUsable(instant)) return false;
    const int64_t hour = CUnitGrid(ETimeUnit::Hour).UnitOf(instant);
    return IsWorkDayNumber(CUnitGrid::FloorDiv(hour, 24)) &&
           hourFlags_[CUnitGrid::FloorMod(hour, 24)] != 0;
}

const CWorkUnitIndex& CCalendarData::IndexFor(ETimeUnit grid) const {
    std::unique_ptr<CWorkUnitIndex>& index = grid == ETimeUnit::Day ? dayIndex_ : hourIndex_;
    if (index) return *index;

    std::array<bool, CWorkUnitIndex::kCycleDays> cycle{};
    for (int d = 0; d < CWorkUnitIndex::kCycleDays; ++d) cycle[d] = IsWeekWorkDay(d);
    std::vector<bool> unitFlags;
    if (grid == ETimeUnit::Day) {
        // Day units test whole days in both directions: a cleared hour-0 flag (kept from an
        // hour plan) would otherwise leave a backward walk no working unit to end on.
        unitFlags.push_back(true);
    } else {
        for (int32_t flag : hourFlags_) unitFlags.push_back(flag != 0);
    }
    // The first special day of a date decides it, as in IsWorkDay.
    std::map<int64_t, bool> effective;
    for (const auto& special : specialDays_) {
        if (CUnitGrid::IsUsable(special->date))
            effective.emplace(CUnitGrid::DayNumber(special->date), special->working != 0);
    }
    index = std::make_unique<CWorkUnitIndex>(
        cycle, unitFlags,
        std::vector<std::pair<int64_t, bool>>(effective.begin(), effective.end()));
    return *index;
}

CDateTime CCalendarData::AddWorkTime(const CDateTime& instant, const CSpan& span) const {
    // Only the length counts, not the span's status: a zero length is the zero span.
    if (span.days == 0.0) return instant;
    if (!CUnitGrid::IsUsable(instant) || std::isnan(span.days)) return instant;
    const double days = std::clamp(span.days, -kLongestMoveDays, kLongestMoveDays);
    // Whole units keep the sign: -5 hours is 5 hours back, not 4.
    const int64_t n = WholeUnits(days, unit_);

    const CUnitGrid grid(unit_);
    const CWorkUnitIndex& index = IndexFor(unit_);
    const int64_t start = grid.UnitOf(instant);
    int64_t end = start;
    if (n > 0) {
        // Just after the n-th working unit from `start`.
        if (start < grid.Last())
            end = index.FirstReaching(index.CountBefore(start) + n, start, grid.Last(), start);
    } else if (start > grid.First()) {
        // Just after the working unit that precedes the |n| units consumed: the first boundary
        // with as many working units before it, which also passes back over idle time.
        end = index.FirstReaching(index.CountBefore(start) + n, grid.First(), start, start);
    }
    return grid.Shift(instant, end - start);
}

CSpan CCalendarData::WorkTimeBetween(const CDateTime& start, const CDateTime& end) const {
    if (!CUnitGrid::IsUsable(start) || !CUnitGrid::IsUsable(end))
        return CSpan(0.0, EDateStatus::Invalid);
    if (start > end) return CSpan(-1.0);
    const double m = (end - start).days;
    // Day units count the days that begin before m is reached, however close to the next one.
    const int64_t units = unit_ == ETimeUnit::Day ? static_cast<int64_t>(std::floor(m))
                                                  : WholeUnits(m, ETimeUnit::Hour);
    const CUnitGrid grid(unit_);
    const CWorkUnitIndex& index = IndexFor(unit_);
    const int64_t first = grid.UnitOf(start);
    return UnitsToSpan(
        static_cast<double>(index.CountBefore(first + units) - index.CountBefore(first)), unit_);
}

void CCalendarData::GetWorkPeriods(const CDateTime& from, const CDateTime& to, bool hourSteps,
                                   std::vector<WorkPeriod>& periods) const {
    periods.clear();
    if (!CUnitGrid::IsUsable(from) || !CUnitGrid::IsUsable(to)) return;
    const ETimeUnit step = hourSteps && unit_ == ETimeUnit::Hour ? ETimeUnit::Hour : ETimeUnit::Day;
    const int64_t steps = WholeUnits(to - from, step);
    if (steps <= 0) return;

    const CUnitGrid grid(step);
    const CWorkUnitIndex& index = IndexFor(step);
    const int64_t first = grid.UnitOf(from);
    const int64_t last = first + steps;
    int64_t at = first;
    while (at < last) {
        // The next working unit is the one just before the next rise of the count.
        const int64_t target = index.CountBefore(at) + 1;
        const int64_t rise = index.FirstReaching(target, at, last, at);
        if (index.CountBefore(rise) < target) break;  // no working unit left
        const int64_t runStart = rise - 1;
        const int64_t runEnd = index.EndOfRun(runStart, last);
        periods.push_back({grid.Shift(from, runStart - first), grid.Shift(from, runEnd - first)});
        at = runEnd;
    }
}

}  // namespace tarnevo
