// The defaults every new plan starts with.
#include "model/MainProject.h"
#include "table/Code.h"
#include "table/Filter.h"

namespace tarnevo {

void CMainProject::InitNewProject(const CDateTime& today) {
    mainProject = this;
    planInfo.startDate = today.DateOnly();
    // Finish equals start, so the span handed to CreateDefault below is zero.
    planInfo.finishDate = planInfo.startDate;
    planInfo.duration = CSpan(0);
    codes = DefaultCodes();
    // Replaces the whole set, dropping calendars held before; the time unit is the one planInfo
    // already carries, since nothing here resets it.
    calendars = CCalendarSet(planInfo.timeUnit);
    calendars.CreateDefault(planInfo.startDate, planInfo.finishDate - planInfo.startDate);
    barDocument.project = this;
    barDocument.SetDefaults();
    boxTemplates = CActiveBox::DefaultBoxTemplates();
    projectCalendar = CCalendar();
    // The base calendar is referred to by code, not by pointer.
    projectCalendar.baseCalendarCode = CCalendarSet::kDefaultCode;
    planSetting.arrowSetting.SetDefaults();
    planSetting.barSetting.SetDefaults();
    filters = DefaultFilters();
    barDocument.SetFilterName(CFilter::kEmptyCode);
}

}  // namespace tarnevo
