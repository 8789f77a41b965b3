#pragma once

#include "base/DateTime.h"
#include "base/Span.h"
#include "model/TimeInfo.h"
#include "model/Work.h"
#include "schedule/LinearDates.h"

namespace tarnevo {

// Where the other works see a work lie.
struct CPlacedDates {
    CDateTime start;
    CDateTime finish;
};

// The duration the calculation schedules with: the actual duration once the work is finished.
CSpan ScheduledDuration(const CTimeInfo& time);

// What places a work's start: its actual start, its constraint date or its planned start, each
// only when it lies in [ES, LS] (given as linear day counts), else its early dates.
enum class EPlacement { Early, ActualStart, ConstraintDate, PlannedStart };
EPlacement Placement(const CTimeInfo& time, double earlyStart, double lateStart);
const CDateTime& PlacedStart(const CTimeInfo& time, EPlacement placement);

// The placed dates from the work's current values; a placed start gets its finish through
// `calendar` (anything with AddWorkTime: the work's calendar, or a table of it).
template <class Calendar>
CPlacedDates GetPlacedDates(const CWork& work, Calendar& calendar) {
    const CTimeInfo& time = work.timeInfo;
    const EPlacement placement = Placement(time, Linear(time.earlyStart), Linear(time.lateStart));
    if (placement == EPlacement::Early) return {time.earlyStart, time.earlyFinish};
    const CDateTime& start = PlacedStart(time, placement);
    // A sub-project's duration is the calendar span of its inner network, not working time.
    if (work.AsChildProject()) return {start, start + time.plannedDuration};
    return {start, calendar.AddWorkTime(start, ScheduledDuration(time))};
}

// The same through the calendar that the work's network gives its calendar code.
CPlacedDates GetPlacedDates(const CWork& work);

}  // namespace tarnevo
