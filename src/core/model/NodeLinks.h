#pragma once

#include <vector>

#include "base/DateTime.h"
#include "model/PosRelat.h"
#include "model/PreRelat.h"

namespace tarnevo {

// What a new work placed at a node of the arrow network takes over from it: the node's date
// and row, the works whose lines end there (as predecessor entries) and the works whose lines
// start there (as successor entries).
struct CNodeLinks {
    CDateTime date;
    int row = -1;
    std::vector<CPreRelat> endingHere;
    std::vector<CPosRelat> startingHere;
};

}  // namespace tarnevo
