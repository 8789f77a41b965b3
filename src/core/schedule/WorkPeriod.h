#pragma once

#include "base/DateTime.h"

namespace tarnevo {

// One maximal run of working time: [start, end).
struct WorkPeriod {
    CDateTime start;
    CDateTime end;
};

}  // namespace tarnevo
