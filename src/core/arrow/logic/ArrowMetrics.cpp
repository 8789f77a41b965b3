/*
 * Copies the diagram settings into drawing sizes, limiting the four lengths on the way; a stored
 * layerDistance of 0 becomes 25 and one of 500 becomes 200, while staggered and the font pass
 * unchanged.
 */
#include "arrow/logic/ArrowMetrics.h"

#include <algorithm>

#include "arrow/settings/ArrowSetting.h"

namespace tarnevo {

CArrowMetrics CArrowMetrics::From(const CArrowSetting& setting) {
    CArrowMetrics m;
    m.hr = std::clamp(setting.horizontalRadius, 2, 16);
    m.vr = std::clamp(setting.verticalRadius, 2, 16);
    m.layerDistance = std::clamp(setting.layerDistance, 25, 200);
    m.lineLength = std::clamp(setting.logicLineLength, 20, 1000);
    m.staggered = setting.staggered;
    m.numberFont = setting.numberFont;
    return m;
}

}  // namespace tarnevo
