#pragma once

#include <functional>

namespace tarnevo {

// Which steps of the after-change road a change takes (see CBaseProject::EndChange). The
// road's order is fixed; a change only switches steps off and adds its own arrow edits.
struct CChangeSteps {
    bool sort = true;         // works or relations changed: re-order and check for loops
    bool recalculate = true;  // dates may have moved
    bool arrowUpdate = true;  // dummy lines, sub-network start/end merge, display network
    std::function<void()> arrowEdits;  // the change's own node edits, first in the arrow step
    std::function<void()> placeRows;   // rows of new lines, last in the arrow step
    bool refreshDerived = true;
    bool refreshViews = true;
};

}  // namespace tarnevo
