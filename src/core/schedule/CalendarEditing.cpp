/*
 * Runs the dialog on a copy of the calendars and returns before any transaction opens if it is
 * cancelled; otherwise the assignment falls between opening the transaction and EndChange.
 */
#include "schedule/CalendarEditing.h"

#include "model/BaseProject.h"
#include "schedule/CalendarDialogModel.h"

namespace tarnevo {

bool EditCalendars(CBaseProject& network, const CDateTime& today) {
    CCalendarDialogModel model(network.calendars, network.planInfo.timeUnit, today);
    if (!network.GetUi().RunDialog(model)) return false;
    CChangeTransaction transaction(network, "日历");
    network.calendars = model.Calendars();
    CChangeSteps steps;
    steps.sort = false;  // no work or relation changed
    network.EndChange(steps);
    return true;
}

}  // namespace tarnevo
