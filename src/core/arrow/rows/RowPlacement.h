#pragma once

#include <cstdint>

namespace tarnevo {

// Where a new work line goes, chosen by the command or gesture that made the work. The numbers
// are the modes' codes.
enum class ERowPlacement : int32_t {
    Free = 0,      // the first free row below what stands at the line's end
    Before = 1,    // on the given row as it is: a work inserted before another
    After = 2,     // on the given row as it is: a work inserted after another
    Parallel = 3,  // below the given row: a work parallel to another
    Below = 4,     // below the given row
    AtNode = 5,    // on the given row of the node the work starts or ends at
    Between = 6,   // the first free row between two given rows
    OnRow = 7,     // on the given row
};

}  // namespace tarnevo
