/*
 * Enters the arrow classes in the class registry it is given.
 */
#include "arrow/ArrowClasses.h"

#include "arrow/Line.h"
#include "arrow/Node.h"
#include "arrow/RelatLine.h"
#include "arrow/RelatRec.h"
#include "arrow/RowFlagShow.h"
#include "arrow/TextShow.h"
#include "arrow/WorkLine.h"
#include "model/archive/ClassRegistry.h"

namespace tarnevo {

// Has to run before the registry is asked for one of these classes; a new arrow class needs a line
// here.
void RegisterArrowClasses(CClassRegistry& registry) {
    registry.Register<CNode>();
    registry.Register<CLine>();
    registry.Register<CWorkLine>();
    registry.Register<CRelatLine>();
    registry.Register<CRelatRec>();
    registry.Register<CTextShow>();
    registry.Register<CRowFlagShow>();
}

}  // namespace tarnevo
