#pragma once

#include <optional>

#include "base/DateTime.h"
#include "base/Span.h"
#include "model/TimeInfo.h"
#include "model/Work.h"

namespace tarnevo {

class CCalendarData;

// Where the other works see a work lie.
struct CPlacedDates {
    CDateTime start;
    CDateTime finish;
};

// The duration the calculation schedules with: the actual duration once the work is finished.
CSpan ScheduledDuration(const CTimeInfo& time);

// The start the work is placed at when it is not at its early dates: its actual start, a start
// constraint or its planned start, each only when it lies in [ES, LS].
std::optional<CDateTime> ChosenStart(const CTimeInfo& time);

// The placed dates from the work's current values; a chosen start gets its finish through
// `calendar` (anything with AddWorkTime: the work's calendar, or a table of it).
template <class Calendar>
CPlacedDates GetPlacedDates(const CWork& work, Calendar& calendar) {
    const CTimeInfo& time = work.timeInfo;
    const std::optional<CDateTime> start = ChosenStart(time);
    if (!start) return {time.earlyStart, time.earlyFinish};
    // A sub-project's duration is the calendar span of its inner network, not working time.
    if (work.AsChildProject()) return {*start, *start + time.plannedDuration};
    return {*start, calendar.AddWorkTime(*start, ScheduledDuration(time))};
}

// The same through the calendar that the work's network gives its calendar code.
CPlacedDates GetPlacedDates(const CWork& work);

}  // namespace tarnevo
