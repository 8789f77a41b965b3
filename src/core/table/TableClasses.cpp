#include "table/TableClasses.h"

#include "model/archive/ClassRegistry.h"
#include "table/GroupTerm.h"
#include "table/SortTerm.h"
#include "table/SuperNodes.h"

namespace tarnevo {

void RegisterTableClasses(CClassRegistry& registry) {
    registry.Register<CGroupTerm>();
    registry.Register<CSortTerm>();
    registry.Register<CSuperNode>();
    registry.Register<CSuperNodes>();
}

}  // namespace tarnevo
