/*
 * Copies, looks up, edits and stores the table's layout. A display position never indexes
 * `columns` directly: it picks an entry of `order`, and that entry picks the column. Moving a
 * column therefore rewrites only `order`, while inserting and deleting must change both lists in
 * step. The lookups treat a bad position or a bad entry as no column, and the widths and
 * alignments are built on that.
 */
#include "table/WorkTableSetting.h"

#include "model/archive/Archive.h"
#include "model/archive/StoredColour.h"
#include "model/archive/StoredList.h"

namespace tarnevo {

void CWorkTableSetting::ApplySystemColours(const CSystemColours& colours) {
    headerBackgroundColour = colours.activeBorder;
    headerTextColour = colours.windowText;
    dataTextColour = colours.windowText;
}

// The columns are held by unique_ptr, so the struct has no implicit copy and each field is named
// here. A field added to the class must be added here too, or a clone silently keeps its default.
CWorkTableSetting CWorkTableSetting::Clone() const {
    CWorkTableSetting copy;
    copy.version = version;
    // A new setting already holds the default columns; without this the copies would land behind
    // them and `order` would point at the wrong ones.
    copy.columns.clear();
    for (const auto& column : columns) copy.columns.push_back(std::make_unique<CColumn>(*column));
    copy.order = order;
    copy.fixedColumns = fixedColumns;
    copy.valueA = valueA;
    copy.rowHeight = rowHeight;
    copy.headerBackgroundColour = headerBackgroundColour;
    copy.gridColour = gridColour;
    copy.valueB = valueB;
    copy.groupIndent = groupIndent;
    copy.headerFont = headerFont;
    copy.headerTextColour = headerTextColour;
    copy.dataFont = dataFont;
    copy.dataTextColour = dataTextColour;
    copy.cellColour = cellColour;
    copy.currentCellColour = currentCellColour;
    copy.selectedRowColour = selectedRowColour;
    copy.headerAlignment = headerAlignment;
    return copy;
}

CColumn* CWorkTableSetting::ColumnAt(int position) const {
    if (position < 0 || static_cast<size_t>(position) >= order.size()) return nullptr;
    const size_t index = order[static_cast<size_t>(position)];
    return index < columns.size() ? columns[index].get() : nullptr;
}

int32_t CWorkTableSetting::WidthAt(int position) const {
    const CColumn* column = ColumnAt(position);
    return column ? column->width : 0;
}

int32_t CWorkTableSetting::AlignmentAt(int position) const {
    const CColumn* column = ColumnAt(position);
    return column ? column->alignment : CColumn::kAlignCentre;
}

// With 5 positions, a stored 7 gives 5 and a stored -2 gives 0, so FixedWidth never walks past the
// last position.
int CWorkTableSetting::FixedCount() const {
    const int count = static_cast<int>(order.size());
    return fixedColumns < 0 ? 0 : (fixedColumns > count ? count : fixedColumns);
}

int32_t CWorkTableSetting::FixedWidth() const {
    int32_t width = 0;
    for (int p = 0; p < FixedCount(); ++p) width += WidthAt(p);
    return width;
}

bool CWorkTableSetting::InsertColumn(int position) {
    // The order entries are 16-bit: a column beyond them could never be shown.
    if (columns.size() >= 0xFFFF || order.size() >= 0xFFFF) return false;
    const int count = static_cast<int>(order.size());
    position = position < 0 ? 0 : (position > count ? count : position);
    columns.push_back(std::make_unique<CColumn>());
    // The entry names the column just appended. With five columns in default order, inserting at 1
    // gives 0, 5, 1, 2, 3, 4.
    order.insert(order.begin() + position, static_cast<uint16_t>(columns.size() - 1));
    return true;
}

bool CWorkTableSetting::DeleteColumn(int position) {
    if (position < 0 || static_cast<size_t>(position) >= order.size()) return false;
    const uint16_t index = order[static_cast<size_t>(position)];
    order.erase(order.begin() + position);
    // An entry that names no column (a damaged file) only loses its position.
    if (index >= columns.size()) return true;
    columns.erase(columns.begin() + index);
    // Columns behind the erased one have moved down by one, so entries above its index follow.
    // Order 2, 0, 1 with position 1 deleted becomes 2, 1 and then 1, 0.
    for (uint16_t& entry : order)
        if (entry > index) --entry;
    return true;
}

bool CWorkTableSetting::MoveColumn(int from, int to) {
    const int count = static_cast<int>(order.size());
    if (from < 0 || from >= count || to < 0 || to >= count) return false;
    if (from == to) return true;
    // `to` is the final position, counted after the removal: 0, 1, 2, 3 moved from 0 to 2 becomes
    // 1, 2, 0, 3.
    const uint16_t entry = order[static_cast<size_t>(from)];
    order.erase(order.begin() + from);
    order.insert(order.begin() + to, entry);
    return true;
}

// The order of these calls is the stored layout and differs from the order of declaration, so
// neither may be rearranged to match the other.
void CWorkTableSetting::Serialize(CArchive& ar) {
    ar.Version(version, {1}, "CWorkTableSetting");
    StoredColour(ar, dataTextColour);
    ar.Font(dataFont);
    StoredColour(ar, headerTextColour);
    ar.Font(headerFont);
    ar.RawWord(headerAlignment);
    ar.Int32(fixedColumns);
    ar.Int32(rowHeight);
    ar.Int32(valueA);
    ar.Int32(valueB);
    ar.Int32(groupIndent);
    StoredColour(ar, headerBackgroundColour);
    StoredColour(ar, gridColour);
    StoredColour(ar, cellColour);
    StoredColour(ar, selectedRowColour);
    StoredColour(ar, currentCellColour);
    ar.WordArray(order);
    StoredList(ar, columns, "CWorkTableSetting");
}

}  // namespace tarnevo
