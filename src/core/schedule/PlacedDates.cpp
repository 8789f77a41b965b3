#include "schedule/PlacedDates.h"

#include "model/BaseProject.h"
#include "schedule/CalendarData.h"

namespace tarnevo {

namespace {

// -1.0 is how a cleared planned start is held.
constexpr double kNotPlaced = -1.0;

bool Within(const CDateTime& date, double low, double high) {
    const double at = Linear(date);
    return low <= at && at <= high;
}

bool PlannedStartWithin(const CTimeInfo& time, double low, double high) {
    return time.plannedStart.value != kNotPlaced && Within(time.plannedStart, low, high);
}

}  // namespace

CSpan ScheduledDuration(const CTimeInfo& time) {
    return time.finished ? time.actualDuration : time.plannedDuration;
}

EPlacement Placement(const CTimeInfo& time, double earlyStart, double lateStart) {
    if (time.started && Within(time.actualStart, earlyStart, lateStart))
        return EPlacement::ActualStart;
    const int32_t kind = time.constraintKind;
    // Kind 5 (finish no later than) keeps the default placement: its date is a finish boundary
    // and says nothing about where the start lies.
    if ((kind == 1 || kind == 2 || kind == 6) &&
        Within(time.constraintDate, earlyStart, lateStart)) {
        if (kind == 6 && PlannedStartWithin(time, Linear(time.constraintDate), lateStart))
            return EPlacement::PlannedStart;
        return EPlacement::ConstraintDate;
    }
    if (PlannedStartWithin(time, earlyStart, lateStart)) return EPlacement::PlannedStart;
    return EPlacement::Early;
}

const CDateTime& PlacedStart(const CTimeInfo& time, EPlacement placement) {
    switch (placement) {
        case EPlacement::ActualStart: return time.actualStart;
        case EPlacement::ConstraintDate: return time.constraintDate;
        case EPlacement::PlannedStart: return time.plannedStart;
        case EPlacement::Early: break;
    }
    return time.earlyStart;
}

CPlacedDates GetPlacedDates(const CWork& work) {
    if (work.project) {
        return GetPlacedDates(work, work.project->calendars.GetCalendar(work.calendarCode));
    }
    // A work outside any network has no calendar of its own: every day works.
    const CCalendarData allWorking;
    return GetPlacedDates(work, allWorking);
}

}  // namespace tarnevo
