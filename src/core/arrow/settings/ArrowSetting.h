#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "arrow/settings/TextShow.h"
#include "base/FontRecord.h"

namespace tarnevo {

class CArchive;

// The look of both double-code diagrams, held in the plan settings record without a class
// tag. Owns its six display items, bound by their order to the label positions centre above,
// left above, right above, centre below, left below, right below.
class CArrowSetting {
public:
    static constexpr int32_t kVersion = 2;
    static constexpr int kTextShowCount = 6;
    static constexpr int32_t kLayerDistanceMin = 25;
    static constexpr int32_t kLayerDistanceMax = 200;
    static constexpr int32_t kLogicLineMin = 20;
    static constexpr int32_t kLogicLineMax = 1000;
    static constexpr int32_t kRadiusMin = 2;
    static constexpr int32_t kRadiusMax = 16;

    int32_t version = kVersion;
    int32_t singleStartEnd = 0;  // 单起单终
    std::vector<std::unique_ptr<CTextShow>> textShows;
    int32_t horizontalRadius = 9;  // node ellipse
    int32_t verticalRadius = 9;
    int32_t staggered = 1;     // 点错开
    int32_t reservedFlag = 1;  // stored and read back, nothing else
    int32_t restDaysShown = 1;
    int32_t frontLineShown = 0;
    int32_t layerDistance = 50;  // row height
    int32_t logicLineLength = 100;
    CFontRecord numberFont = CFontRecord::Chinese("Arial", -12, 0);

    // Member defaults and the six display items of a new plan.
    void SetDefaults();
    static std::vector<std::unique_ptr<CTextShow>> DefaultTextShows();

    // Reading holds the spacing and the radii to their ranges: the diagrams multiply them by
    // rows and coordinates, and a damaged value would overflow those products.
    void Serialize(CArchive& ar);
};

}  // namespace tarnevo
