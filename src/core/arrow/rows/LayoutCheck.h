#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarnevo {

class CBaseProject;

// The faults of a drawn layout that show links which do not exist, on one network's own nodes
// and lines: two work runs overlapping, two nodes on one spot, a relation line running on
// another line, a run bending onto a node that is not its own, a run through a node, and a
// node or line without a row. A run is a line's horizontal part; vertical lines have none.
class CLayoutCheck {
public:
    struct Counts {
        int overlappingWorks = 0;
        int stackedNodes = 0;
        int relationOnLine = 0;
        int bendOnNode = 0;
        int runThroughNode = 0;
        int unplaced = 0;
        int Total() const {
            return overlappingWorks + stackedNodes + relationOnLine + bendOnNode +
                   runThroughNode + unplaced;
        }
    };

    static Counts Check(const CBaseProject& network);
    // The counts as "name n" words, empty when there is no fault.
    static std::string Describe(const Counts& counts);
    // Rows in use, and the least any layout needs: the most work runs crossing one x.
    static int32_t RowsUsed(const CBaseProject& network);
    static int32_t RowsNeeded(const CBaseProject& network);
};

}  // namespace tarnevo
