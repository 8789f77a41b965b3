#pragma once

#include <cstdint>
#include <string>

#include "base/Colour.h"
#include "base/FontRecord.h"
#include "model/archive/PersistentObject.h"

namespace tarnevo {

// One grouping level of the work table and bar chart: the works are grouped by the values of
// the classification code named `codeName`.
class CGroupTerm : public CObject {
public:
    static constexpr int32_t kSummaryTop = 0;
    static constexpr int32_t kSummaryBottom = 1;
    static constexpr int32_t kSummaryNone = 2;

    int32_t version = 1;
    std::string codeName;
    int32_t ascending = 1;  // groups by ascending order number of their value
    CColour backColour = Rgb(224, 187, 50);
    CFontRecord font = CFontRecord::Chinese("宋体", -12, 0);  // kept, not drawn
    CColour textColour = Rgb(0, 0, 0);                        // kept, not drawn
    int32_t summaryPosition = kSummaryNone;

    const char* ClassName() const override { return "CGroupTerm"; }
    void Serialize(CArchive& ar) override;
};

}  // namespace tarnevo
