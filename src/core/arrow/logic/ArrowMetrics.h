#pragma once

#include <cstdint>

#include "base/FontRecord.h"

namespace tarnevo {

class CArrowSetting;

// The sizes an arrow diagram draws with, read once per refresh from the diagram settings.
// Values outside the settings dialog's ranges (a damaged or foreign file) are brought into
// range, so no size can make drawing degenerate or loop.
struct CArrowMetrics {
    int32_t hr = 9;               // horizontal node radius, 2..16
    int32_t vr = 9;               // vertical node radius, 2..16
    int32_t layerDistance = 50;   // row height, 25..200
    int32_t lineLength = 100;     // logic work line length L, 20..1000
    int32_t staggered = 1;
    CFontRecord numberFont = CFontRecord::Chinese("Arial", -12, 0);

    static CArrowMetrics From(const CArrowSetting& setting);
};

}  // namespace tarnevo
