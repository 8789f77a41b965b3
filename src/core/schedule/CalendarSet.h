#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Span.h"
#include "base/TimeUnit.h"
#include "schedule/CalendarData.h"
#include "schedule/WorkPeriod.h"

namespace tarnevo {

// The working calendars of one network, keyed by calendar code; the set owns them. Every
// calendar carries the set's time unit.
//
// A code that names no calendar (a deleted one) is answered by the default calendar "1", and a
// set without "1" by an all-working calendar of the set's own, so a lookup always yields a
// calendar and the calculation never runs without one.
class CCalendarSet {
public:
    using Map = std::map<std::string, std::unique_ptr<CCalendarData>>;
    static constexpr const char* kDefaultCode = "1";
    static constexpr const char* kDefaultName = "默认工程日历";

    // An empty set; CreateDefault adds the calendar "1" of a new project.
    explicit CCalendarSet(ETimeUnit unit = ETimeUnit::Day);
    CCalendarSet(const CCalendarSet& other);
    CCalendarSet& operator=(const CCalendarSet& other);
    CCalendarSet(CCalendarSet&&) noexcept = default;
    CCalendarSet& operator=(CCalendarSet&&) noexcept = default;

    // Replaces the contents with the default calendar of a new project.
    void CreateDefault(const CDateTime& planStart, const CSpan& planSpan);

    // Never null: the calendar of `code`, else "1", else the all-working fallback.
    const CCalendarData& GetCalendar(const std::string& code) const;
    // Exactly the calendar of `code`, or null. Change it through its own operations, and never
    // its code: the code is the key it is held under.
    CCalendarData* Find(const std::string& code);
    const CCalendarData* Find(const std::string& code) const;
    bool Contains(const std::string& code) const { return calendars_.count(code) != 0; }
    size_t Count() const { return calendars_.size(); }
    const Map& Calendars() const { return calendars_; }

    // Adds under the calendar's own code and gives it the set's unit. False (and the calendar
    // is dropped, the set unchanged) when the code is taken or the calendar is null.
    bool Add(std::unique_ptr<CCalendarData> calendar);
    // False for the default calendar "1" and for unknown codes.
    bool Remove(const std::string& code);

    ETimeUnit Unit() const { return unit_; }
    // Follows the project's time unit: every calendar counts in it.
    void SetUnit(ETimeUnit unit);
    // After every calculation: the plan range on every calendar.
    void SetPlanRange(const CDateTime& start, const CSpan& span);

    // Working time and working periods through the calendar GetCalendar(code) returns.
    CSpan WorkTimeBetween(const std::string& code, const CDateTime& start,
                          const CDateTime& end) const;
    void GetWorkPeriods(const std::string& code, const CDateTime& from, const CDateTime& to,
                        bool hourSteps, std::vector<WorkPeriod>& periods) const;

private:
    ETimeUnit unit_;
    Map calendars_;
    CCalendarData fallback_;
};

}  // namespace tarnevo
