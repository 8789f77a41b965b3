#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tarnevo {

class CBaseProject;

// How often the after-change work ran; read by tests and benchmarks to prove that one user
// action runs the pipeline once.
struct CPipelineCounts {
    uint64_t commits = 0;          // transactions that changed the plan
    uint64_t recalculations = 0;   // whole network time calculations
    uint64_t diagramRecomputations = 0;  // flatten + node times + numbering of the display
};

// What the operations of the open transaction have asked of the pipeline so far. Held by the
// root network (the main project); reset at every commit.
struct CChangeRoad {
    int depth = 0;
    std::string name;      // the outermost transaction's, for the undo step
    bool changed = false;  // some operation ended a change
    bool recalculate = false;
    bool derived = false;  // display network, numbers and rows of the views
    bool views = false;
    std::vector<CBaseProject*> unsorted;
    // Rows of new lines: placed once node dates and x of the new display network are known.
    std::vector<std::function<void()>> placeRows;

    void Reset() { *this = CChangeRoad{}; }
};

}  // namespace tarnevo
