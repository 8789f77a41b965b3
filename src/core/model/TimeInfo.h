#pragma once

#include <cstdint>

#include "base/DateTime.h"
#include "base/Span.h"

namespace tarnevo {

// The time record of a work. Finish dates are exclusive: the first instant after the last
// working unit. "No date" is 0100-01-01 00:00 with valid status.
class CArchive;

class CTimeInfo {
public:
    int32_t version = 1;
    CDateTime earlyStart;
    CDateTime earlyFinish;
    CDateTime lateStart;
    CDateTime lateFinish;
    CDateTime plannedStart{CDateTime::kNoDateValue};
    CDateTime plannedFinish{CDateTime::kNoDateValue};
    CSpan totalFloat;
    CSpan freeFloat;
    CSpan plannedDuration{10.0};
    CSpan actualDuration;
    int32_t logicStart = 0;
    int32_t logicEnd = 0;
    int32_t logicLength = 1;
    int32_t constraintKind = 0;
    CDateTime constraintDate{CDateTime::kNoDateValue};
    int32_t finished = 0;
    int32_t started = 0;
    CSpan remainingDuration{10.0};
    CDateTime actualStart{CDateTime::kNoDateValue};
    CDateTime actualFinish{CDateTime::kNoDateValue};
    int32_t percentComplete = 0;

    bool operator==(const CTimeInfo&) const = default;

    void Serialize(CArchive& ar);
};

}  // namespace tarnevo
