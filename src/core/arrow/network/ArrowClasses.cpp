/*
 * Makes the network's node, line and relation record classes and two display setting classes known
 * to the class registry passed in, with one Register call for each class and no state of its own.
 */
#include "arrow/network/ArrowClasses.h"

#include "arrow/network/Line.h"
#include "arrow/network/Node.h"
#include "arrow/network/RelatLine.h"
#include "arrow/network/RelatRec.h"
#include "arrow/settings/RowFlagShow.h"
#include "arrow/settings/TextShow.h"
#include "arrow/network/WorkLine.h"
#include "model/archive/ClassRegistry.h"

namespace tarnevo {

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
