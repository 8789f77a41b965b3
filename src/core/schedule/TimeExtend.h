#pragma once

#include <cstdint>
#include <vector>

#include "base/DateTime.h"

namespace tarnevo {

// One stagger point of the time scale: where the time-scaled views widen the axis.
class CTimeExtend {
public:
    static constexpr int32_t kVersion = 1;

    int32_t version = kVersion;
    std::vector<uint16_t> offsets;
    CDateTime date;
};

}  // namespace tarnevo
