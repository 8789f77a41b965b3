#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "arrow/settings/TextShow.h"
#include "gantt/Shape.h"

namespace tarnevo {

class CArchive;

// The bar chart's settings, held in the plan settings record without a class tag: the eight
// text slots around a bar, the twelve end-point figures and the optional elements.
class CGantSeting {
public:
    static constexpr int32_t kVersion = 2;
    static constexpr size_t kTextSlotCount = 8;
    static constexpr size_t kEndShapeCount = 12;
    // End-point cells are indexed column by column: index = 3 x column + row.
    enum EColumn : int { Start = 0, End = 1, Milestone = 2, Mark = 3 };
    enum ERow : int { Earliest = 0, Latest = 1, Actual = 2 };
    static constexpr size_t CellIndex(EColumn column, ERow row) {
        return static_cast<size_t>(3 * column + row);
    }

    int32_t version = kVersion;
    int32_t restDaysShown = 1;  // bars broken at non-working time
    int32_t relationLinesShown = 0;
    int32_t frontLineShown = 0;
    std::vector<std::unique_ptr<CTextShow>> textSlots;
    std::vector<std::unique_ptr<CShape>> endShapes;
    std::array<int32_t, 5> reserved{};  // stored and read back, nothing else

    // Member defaults, then the twelve figures and the eight slots of a new plan.
    void SetDefaults();
    static std::vector<std::unique_ptr<CTextShow>> DefaultTextSlots();
    static std::vector<std::unique_ptr<CShape>> DefaultEndShapes();

    // A file may hold shorter lists: a missing slot shows nothing, a missing figure is not
    // drawn.
    const CTextShow* TextSlot(size_t slot) const;
    const CShape* EndShape(size_t cell) const;

    void Serialize(CArchive& ar);
};

}  // namespace tarnevo
