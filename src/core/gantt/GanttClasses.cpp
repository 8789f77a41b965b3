/*
 * Enters CShape itself beside its five figure kinds, since the base is a stored class too; a new
 * kind of figure needs its line here.
 */
#include "gantt/GanttClasses.h"

#include "gantt/Flag.h"
#include "gantt/Pentagon.h"
#include "gantt/Quadrangle.h"
#include "gantt/Round.h"
#include "gantt/Rriangle.h"
#include "model/archive/ClassRegistry.h"

namespace tarnevo {

void RegisterGanttClasses(CClassRegistry& registry) {
    registry.Register<CShape>();
    registry.Register<CRound>();
    registry.Register<CQuadrangle>();
    registry.Register<CPentagon>();
    registry.Register<CRriangle>();
    registry.Register<CFlag>();
}

}  // namespace tarnevo
