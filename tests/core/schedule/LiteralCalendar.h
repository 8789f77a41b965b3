#pragma once

#include <vector>

#include "base/DateTime.h"
#include "base/Span.h"
#include "schedule/CalendarData.h"
#include "schedule/WorkPeriod.h"

namespace tarnevo::test {

// The calendar walks done the slow, obvious way: one unit at a time through IsWorkDay and
// IsWorkHour. The indexed calendar must give exactly the same results.
CDateTime LiteralAddWorkTime(const CCalendarData& calendar, const CDateTime& instant,
                             const CSpan& span);
CSpan LiteralWorkTimeBetween(const CCalendarData& calendar, const CDateTime& start,
                             const CDateTime& end);
std::vector<WorkPeriod> LiteralGetWorkPeriods(const CCalendarData& calendar, const CDateTime& from,
                                              const CDateTime& to, bool hourSteps);

}  // namespace tarnevo::test
