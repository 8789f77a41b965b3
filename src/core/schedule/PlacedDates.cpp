#include "schedule/PlacedDates.h"

#include "model/BaseProject.h"
#include "schedule/CalendarData.h"

namespace tarnevo {

namespace {

// -1.0 is how a cleared planned start is held.
constexpr double kNotPlaced = -1.0;

bool Within(const CDateTime& date, const CDateTime& low, const CDateTime& high) {
    return low <= date && date <= high;
}

bool PlannedStartWithin(const CTimeInfo& time, const CDateTime& low) {
    return time.plannedStart.value != kNotPlaced && Within(time.plannedStart, low, time.lateStart);
}

}  // namespace

CSpan ScheduledDuration(const CTimeInfo& time) {
    return time.finished ? time.actualDuration : time.plannedDuration;
}

std::optional<CDateTime> ChosenStart(const CTimeInfo& time) {
    const CDateTime& es = time.earlyStart;
    if (time.started && Within(time.actualStart, es, time.lateStart)) return time.actualStart;
    const int32_t kind = time.constraintKind;
    // Kind 5 (finish no later than) keeps the default placement: its date is a finish boundary
    // and says nothing about where the start lies.
    if ((kind == 1 || kind == 2 || kind == 6) && Within(time.constraintDate, es, time.lateStart)) {
        if (kind == 6 && PlannedStartWithin(time, time.constraintDate)) return time.plannedStart;
        return time.constraintDate;
    }
    if (PlannedStartWithin(time, es)) return time.plannedStart;
    return std::nullopt;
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
