/*
 * Enters the box template class and its cell class in the registry the caller supplies.
 */
#include "pert/PertClasses.h"

#include "model/archive/ClassRegistry.h"
#include "pert/ActiveBox.h"
#include "pert/DataCell.h"

namespace tarnevo {

void RegisterPertClasses(CClassRegistry& registry) {
    registry.Register<CActiveBox>();
    registry.Register<CDataCell>();
}

}  // namespace tarnevo
