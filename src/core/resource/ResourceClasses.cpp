/*
 * Fills a class registry with the concrete resource record classes. CWorkResource hands such a
 * registry to the archive it loads a copy from, while its storing archive takes none.
 */
#include "resource/ResourceClasses.h"

#include "model/archive/ClassRegistry.h"
#include "resource/ActualRes.h"
#include "resource/ActuralPrice.h"
#include "resource/BudgetRes.h"
#include "resource/CurveValue.h"
#include "resource/PlanRes.h"
#include "resource/ResCurve.h"
#include "resource/ResGraph.h"
#include "resource/ResGroup.h"
#include "resource/ResInGroup.h"
#include "resource/ResLimit.h"
#include "resource/ResUnit.h"
#include "resource/Resource.h"

namespace tarnevo {

// A new record class that can occur in a list needs a line here too, because copying a
// CWorkResource loads through a registry filled by this function alone.
void RegisterResourceClasses(CClassRegistry& registry) {
    registry.Register<CRes>();
    registry.Register<CPlanRes>();
    registry.Register<CBudgetRes>();
    registry.Register<CActualRes>();
    registry.Register<CResource>();
    registry.Register<CResUnit>();
    registry.Register<CResGroup>();
    registry.Register<CResInGroup>();
    registry.Register<CResLimit>();
    registry.Register<CResCurve>();
    registry.Register<CResGraph>();
    registry.Register<CCurveValue>();
    registry.Register<CActuralPrice>();
}

}  // namespace tarnevo
