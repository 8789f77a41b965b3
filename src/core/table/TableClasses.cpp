/*
 * Enters the table's persistent classes in the given registry, one call per type. Element classes
 * have entries of their own: CFilterTerm is registered beside CFilter, whose list holds such
 * terms.
 */
#include "table/TableClasses.h"

#include "model/archive/ClassRegistry.h"
#include "table/Code.h"
#include "table/Column.h"
#include "table/Filter.h"
#include "table/GroupTerm.h"
#include "table/SortTerm.h"
#include "table/SuperNodes.h"

namespace tarnevo {

void RegisterTableClasses(CClassRegistry& registry) {
    registry.Register<CColumn>();
    registry.Register<CFilter>();
    registry.Register<CFilterTerm>();
    registry.Register<CGroupTerm>();
    registry.Register<CSortTerm>();
    registry.Register<CSuperNode>();
    registry.Register<CSuperNodes>();
    registry.Register<CCode>();
    registry.Register<CCodeValue>();
}

}  // namespace tarnevo
