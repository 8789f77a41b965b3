#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Span.h"
#include "base/TimeUnit.h"
#include "model/archive/PersistentObject.h"
#include "schedule/SpacialDay.h"
#include "schedule/WorkPeriod.h"

namespace tarnevo {

class CWorkUnitIndex;

// One working calendar: two alternating week rows of rest days, the working hours of a working
// day and dated exceptions. It answers whether a day or hour works, moves an instant by an
// amount of working time and measures working time between instants.
//
// Changing a calendar: the plain members below (code, name, the plan range, the reserved date)
// may be assigned directly; everything that decides working time (unit, week flags, hour flags,
// special days) is private and changed only through the Set... / ...SpecialDay operations,
// because the calendar keeps a lazily built index of working time that every such change must
// drop. The index makes the calendar unsafe to query from two threads at once; the program has
// one thread.
//
// Week rows: row 0 here is the first row of the stored flags ("row 1"), row 1 the second. A
// date uses row 1 when w = (days since 1990-01-01 + 1) div 7 is even, row 0 when it is odd.
class CCalendarData : public CObject {
public:
    static constexpr int32_t kSchema = 1;
    static constexpr int kWeekRows = 2;
    static constexpr int kWeekdays = 7;  // Sunday .. Saturday
    static constexpr int kHours = 24;
    using WeekFlags = std::array<std::array<int32_t, kWeekdays>, kWeekRows>;
    using HourFlags = std::array<int32_t, kHours>;

    int32_t schema = kSchema;
    std::string code;
    std::string name;
    CDateTime planStart;
    CSpan planSpan;
    CDateTime reservedDate;  // stored and copied; nothing depends on it

    // A new calendar: every day and every hour working, no special days.
    explicit CCalendarData(ETimeUnit unit = ETimeUnit::Day, std::string calendarCode = "1",
                           std::string calendarName = std::string());
    CCalendarData(const CCalendarData& other);
    CCalendarData& operator=(const CCalendarData& other);
    CCalendarData(CCalendarData&& other) noexcept;
    CCalendarData& operator=(CCalendarData&& other) noexcept;
    ~CCalendarData();

    // --- what decides working time (every setter drops the index) ---
    ETimeUnit Unit() const { return unit_; }
    void SetUnit(ETimeUnit unit);

    const WeekFlags& GetWeekFlags() const { return weekFlags_; }
    int32_t WeekFlag(int row, int weekday) const { return weekFlags_[row][weekday]; }
    void SetWeekFlag(int row, int weekday, int32_t flag);
    void SetWeekFlags(const WeekFlags& flags);

    const HourFlags& GetHourFlags() const { return hourFlags_; }
    int32_t HourFlag(int hour) const { return hourFlags_[hour]; }
    void SetHourFlag(int hour, int32_t flag);
    void SetHourFlags(const HourFlags& flags);

    size_t SpecialDayCount() const { return specialDays_.size(); }
    const CSpacialDay& SpecialDayAt(size_t i) const { return *specialDays_[i]; }
    // Appends as it stands (reading a stored calendar keeps order and duplicates).
    void AppendSpecialDay(const CDateTime& date, int32_t working);
    // Records an exception for the day of `date`: removes every special day of that day and
    // appends a new one at 00:00.
    void SetSpecialDay(const CDateTime& date, bool working);
    void ClearSpecialDays();

    // --- queries; none changes what the calendar answers ---
    // Only the year, month and day of the argument count. False for an unusable date.
    bool IsWorkDay(const CDateTime& date) const;
    bool IsWorkHour(const CDateTime& instant) const;
    // Moves forwards for a positive span, backwards for a negative one; a finish lands just
    // after its last working unit, a backward move just after the previous working unit. Walks
    // stop at the limits of the date range. An unusable instant comes back unchanged.
    CDateTime AddWorkTime(const CDateTime& instant, const CSpan& span) const;
    // Working time in [start, end) in whole units; -1 day when start is later than end; an
    // invalid span when either end is unusable.
    CSpan WorkTimeBetween(const CDateTime& start, const CDateTime& end) const;
    // Replaces `periods` with the maximal runs of working time from `from` on, by days, or by
    // hours when hourSteps is set and the calendar counts hours.
    void GetWorkPeriods(const CDateTime& from, const CDateTime& to, bool hourSteps,
                        std::vector<WorkPeriod>& periods) const;

    void SetPlanRange(const CDateTime& start, const CSpan& span);

    const char* ClassName() const override { return "CCalendarData"; }
    // The unit is not stored: the network sets it from the project's time unit after reading.
    void Serialize(CArchive& ar) override;

    // Week row (0 or 1) of a day number (see UnitGrid.h). Before 1990 the alternation runs on
    // backwards.
    static int WeekRowOf(int64_t dayNumber);

private:
    bool IsWeekWorkDay(int64_t dayNumber) const;
    bool IsWorkDayNumber(int64_t dayNumber) const;
    const CWorkUnitIndex& IndexFor(ETimeUnit grid) const;
    void DropIndex();

    ETimeUnit unit_;
    HourFlags hourFlags_;
    std::vector<std::unique_ptr<CSpacialDay>> specialDays_;
    WeekFlags weekFlags_;

    // Built on first use per grid (days, hours), dropped by every change above.
    mutable std::unique_ptr<CWorkUnitIndex> dayIndex_;
    mutable std::unique_ptr<CWorkUnitIndex> hourIndex_;
};

}  // namespace tarnevo
