#include "arrow/settings/ArrowSetting.h"

#include <algorithm>

#include "model/archive/Archive.h"
#include "model/archive/StoredList.h"

namespace tarnevo {

namespace {

constexpr int32_t kWorkName = 1;
constexpr int32_t kPlannedDuration = 11;

}  // namespace

void CArrowSetting::SetDefaults() {
    *this = CArrowSetting{};
    textShows = DefaultTextShows();
}

std::vector<std::unique_ptr<CTextShow>> CArrowSetting::DefaultTextShows() {
    // The name above the arrow and the duration below it, as a planner reads a network;
    // the position values name the label each item is bound to.
    struct Item {
        int32_t position;
        int32_t field;
    };
    constexpr Item kItems[kTextShowCount] = {
        {0, kWorkName},        {2, CTextShow::kNoField}, {3, CTextShow::kNoField},
        {1, kPlannedDuration}, {4, CTextShow::kNoField}, {5, CTextShow::kNoField},
    };
    std::vector<std::unique_ptr<CTextShow>> items;
    for (const Item& item : kItems) {
        items.push_back(std::make_unique<CTextShow>(item.position, item.field));
    }
    return items;
}

void CArrowSetting::Serialize(CArchive& ar) {
    int32_t stored = kVersion;
    ar.Version(stored, {1, kVersion}, "CArrowSetting");
    ar.Int32(staggered);
    ar.Int32(restDaysShown);
    ar.Int32(reservedFlag);
    ar.Int32(horizontalRadius);
    ar.Int32(verticalRadius);
    ar.Int32(layerDistance);
    ar.Int32(logicLineLength);
    ar.Int32(singleStartEnd);
    if (stored >= 2) {
        ar.Int32(frontLineShown);
    } else {
        frontLineShown = 0;  // the old form had no front line
    }
    ar.Font(numberFont);
    StoredList(ar, textShows, "CArrowSetting");
    version = kVersion;
    if (ar.IsLoading()) {
        layerDistance = std::clamp(layerDistance, kLayerDistanceMin, kLayerDistanceMax);
        logicLineLength = std::clamp(logicLineLength, kLogicLineMin, kLogicLineMax);
        horizontalRadius = std::clamp(horizontalRadius, kRadiusMin, kRadiusMax);
        verticalRadius = std::clamp(verticalRadius, kRadiusMin, kRadiusMax);
    }
}

}  // namespace tarnevo
