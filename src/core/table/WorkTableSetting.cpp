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
