/*
 * Answers calendar questions by asking about one day or hour at a time. Each function turns a span
 * into a number of units, visits them from the given instant, keeping its time of day, and asks
 * Works about each. Adding work time walks in either direction within the limits of CUnitGrid; the
 * other two only go forwards.
 */
#include "LiteralCalendar.h"

#include <cmath>

#include "base/TimeUnit.h"
#include "schedule/UnitGrid.h"

namespace tarnevo::test {

namespace {

bool Works(const CCalendarData& calendar, ETimeUnit unit, const CDateTime& at) {
    return unit == ETimeUnit::Day ? calendar.IsWorkDay(at) : calendar.IsWorkHour(at);
}

// Counts from the original instant each time, so the rounding of 1/24 day does not pile up over a
// long walk.
CDateTime Step(const CDateTime& instant, long long k, ETimeUnit unit) {
    return instant + UnitsToSpan(static_cast<double>(k), unit);
}

}  // namespace

CDateTime LiteralAddWorkTime(const CCalendarData& calendar, const CDateTime& instant,
                             const CSpan& span) {
    // Only an exact zero returns here. A nonzero span that comes to zero units goes to the
    // backward branch and still skips rest units.
    if (span.days == 0.0) return instant;
    if (!CUnitGrid::IsUsable(instant) || std::isnan(span.days)) return instant;
    const ETimeUnit unit = calendar.Unit();
    const CUnitGrid grid(unit);
    const long long start = grid.UnitOf(instant);
    long long n = WholeUnits(span, unit);
    long long k = 0;
    if (n > 0) {
        // Ends just after the last unit worked: one day from a Friday gives Saturday. The grid's
        // end stops a calendar without work.
        while (n > 0 && start + k < grid.Last()) {
            if (Works(calendar, unit, Step(instant, k, unit))) --n;
            ++k;
        }
    } else {
        while (n < 0 && start + k - 1 >= grid.First()) {
            if (Works(calendar, unit, Step(instant, k - 1, unit))) ++n;
            --k;
        }
        // Goes on back over rest units to the end of the work before: one day back from Tuesday
        // the 9th reaches Monday, then Saturday the 6th.
        while (start + k - 1 >= grid.First() && !Works(calendar, unit, Step(instant, k - 1, unit)))
            --k;
    }
    return Step(instant, k, unit);
}

CSpan LiteralWorkTimeBetween(const CCalendarData& calendar, const CDateTime& start,
                             const CDateTime& end) {
    // A reversed range gives -1 as a marker, not a negative amount of work.
    if (start > end) return CSpan(-1.0);
    const ETimeUnit unit = calendar.Unit();
    const double m = (end - start).days;
    long long count = 0;
    if (unit == ETimeUnit::Day) {
        // Comparing with the fractional m drops a part day: 2.9 days visit two.
        for (long long i = 1; i <= m; ++i)
            if (calendar.IsWorkDay(Step(start, i - 1, unit))) ++count;
    } else {
        const long long hours = WholeUnits(m, ETimeUnit::Hour);
        for (long long i = 1; i <= hours; ++i)
            if (calendar.IsWorkHour(Step(start, i - 1, unit))) ++count;
    }
    return UnitsToSpan(static_cast<double>(count), unit);
}

std::vector<WorkPeriod> LiteralGetWorkPeriods(const CCalendarData& calendar, const CDateTime& from,
                                              const CDateTime& to, bool hourSteps) {
    std::vector<WorkPeriod> periods;
    const ETimeUnit unit =
        hourSteps && calendar.Unit() == ETimeUnit::Hour ? ETimeUnit::Hour : ETimeUnit::Day;
    const long long steps = WholeUnits(to - from, unit);
    bool inRun = false;
    for (long long i = 0; i < steps; ++i) {
        const CDateTime at = Step(from, i, unit);
        const bool works = Works(calendar, unit, at);
        // A period opens with no length; its end is set when the run stops.
        if (works && !inRun) periods.push_back({at, at});
        if (!works && inRun) periods.back().end = at;
        inRun = works;
    }
    // Closes a run still open at the last whole step, which may differ from `to`.
    if (inRun) periods.back().end = Step(from, steps, unit);
    return periods;
}

}  // namespace tarnevo::test
