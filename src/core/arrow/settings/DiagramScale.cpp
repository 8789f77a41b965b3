#include "arrow/settings/DiagramScale.h"

#include <algorithm>
#include <cmath>

#include "model/MainProject.h"

namespace tarnevo {

CDiagramScale CDiagramScale::Of(const CBaseProject& network) {
    CDiagramScale scale;
    const CMainProject* main = network.mainProject;
    if (main) {
        // A layer distance of 0 read from a damaged file would stack every row on the first.
        const int32_t distance = main->planSetting.arrowSetting.layerDistance;
        if (distance > 0) scale.layerDistance = distance;
        scale.origin = main->planInfo.startDate.DateOnly();
    } else {
        scale.origin = network.planInfo.startDate.DateOnly();
    }
    return scale;
}

int32_t CDiagramScale::DateToX(const CDateTime& date) const {
    const double days = (date - origin).days;
    const double x = std::round(days * kUnitsPerDay);
    // Dates far outside the plan (no-date values) must not overflow the coordinate.
    constexpr double kLimit = kMaxX;
    return static_cast<int32_t>(std::clamp(x, -kLimit, kLimit));
}

}  // namespace tarnevo
