#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/Colour.h"
#include "base/FontRecord.h"
#include "table/Column.h"
#include "table/SystemColours.h"

namespace tarnevo {

class CArchive;

// The work table's layout, embedded in the row document: the columns (owned, in creation
// order) and `order`, which maps each display position to a column index, plus fonts, colours
// and sizes. A new setting holds the five default columns and the classic desktop colours;
// `ApplySystemColours` puts in the desktop's own.
class CWorkTableSetting {
public:
    int32_t version = 1;
    std::vector<std::unique_ptr<CColumn>> columns = DefaultColumns();
    std::vector<uint16_t> order{0, 1, 2, 3, 4};
    int32_t fixedColumns = 1;  // leading display positions that do not scroll
    int32_t valueA = 100;      // kept as read
    int32_t rowHeight = 20;
    CColour headerBackgroundColour = CSystemColours().activeBorder;
    CColour gridColour = Rgb(192, 192, 192);
    int32_t valueB = 1;  // kept as read
    int32_t groupIndent = 4;
    CFontRecord headerFont = CFontRecord::Chinese("宋体", -12, 0);
    CColour headerTextColour = CSystemColours().windowText;
    CFontRecord dataFont = CFontRecord::Chinese("宋体", -12, 0);
    CColour dataTextColour = CSystemColours().windowText;
    CColour cellColour = Rgb(255, 255, 255);
    CColour currentCellColour = Rgb(0, 102, 204);
    CColour selectedRowColour = Rgb(102, 255, 255);
    int32_t headerAlignment = CColumn::kAlignCentre;

    void ApplySystemColours(const CSystemColours& colours);

    // A deep copy (the columns are copied, not shared).
    CWorkTableSetting Clone() const;

    // --- Columns by display position ---
    size_t PositionCount() const { return order.size(); }
    // The column shown at a position; none outside 0 .. count - 1 (or when a read file's
    // order names no column).
    CColumn* ColumnAt(int position) const;
    int32_t WidthAt(int position) const;      // 0 for none
    int32_t AlignmentAt(int position) const;  // centre for none
    // The fixed positions that exist: the stored count kept within 0 .. count.
    int FixedCount() const;
    // The summed width of the fixed positions.
    int32_t FixedWidth() const;
    // A new default column, appended to `columns` and shown at `position` (kept within
    // 0 .. count). False when no further column fits the stored order.
    bool InsertColumn(int position);
    // Removes the column shown at `position` and its order entry; later indices move down.
    bool DeleteColumn(int position);
    // Moves the order entry at `from` to `to`.
    bool MoveColumn(int from, int to);

    void Serialize(CArchive& ar);
};

}  // namespace tarnevo
