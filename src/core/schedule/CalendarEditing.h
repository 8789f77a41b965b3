#pragma once

#include "base/DateTime.h"

namespace tarnevo {

class CBaseProject;

// The calendar command: runs the calendar data dialog on a copy of the network's calendars
// (opening on the month of `today`) and, when it is confirmed, puts the calendars back,
// recalculates the plan, refreshes every view and marks the document modified. A cancelled
// dialog leaves the plan as it was. True when confirmed.
bool EditCalendars(CBaseProject& network, const CDateTime& today);

}  // namespace tarnevo
