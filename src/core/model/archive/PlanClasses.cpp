/*
 * Builds the set of class names that loading accepts: nine classes are registered here, and five
 * helpers add those of their modules. Registering makes a default object to ask its ClassName, so
 * every class needs a default constructor. A class missing from the set can still be stored,
 * because a storing archive has no registry, but loading then refuses it.
 */
#include "model/archive/PlanClasses.h"

#include "arrow/network/ArrowClasses.h"
#include "gantt/GanttClasses.h"
#include "model/ChildProject.h"
#include "model/PosRelat.h"
#include "model/PreRelat.h"
#include "model/SplitRec.h"
#include "model/Work.h"
#include "model/WorkCode.h"
#include "pert/PertClasses.h"
#include "resource/ResourceClasses.h"
#include "schedule/CalendarData.h"
#include "schedule/SpacialDay.h"
#include "schedule/TimeExtend.h"
#include "table/TableClasses.h"

namespace tarnevo {

CClassRegistry MakePlanClassRegistry() {
    CClassRegistry registry;
    registry.Register<CWork>();
    registry.Register<CChildProject>();
    registry.Register<CPreRelat>();
    registry.Register<CPosRelat>();
    registry.Register<CSplitRec>();
    registry.Register<CWorkCode>();
    registry.Register<CCalendarData>();
    registry.Register<CSpacialDay>();
    registry.Register<CTimeExtend>();
    RegisterArrowClasses(registry);
    RegisterGanttClasses(registry);
    RegisterPertClasses(registry);
    RegisterTableClasses(registry);
    RegisterResourceClasses(registry);
    return registry;
}

}  // namespace tarnevo
