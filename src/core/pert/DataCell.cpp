/*
 * Turns one cell of a box into the text it shows, and stores the cell's rectangle, alignment and
 * field.
 */
#include "pert/DataCell.h"

#include "model/archive/Archive.h"
#include "model/archive/StoredGeometry.h"
#include "table/FieldCatalogue.h"

namespace tarnevo {

std::string CDataCell::Text(const CFieldCatalogue& catalogue, const CWork* work) const {
    // Tested before the work, so that an empty cell shows no field title in the template editor
    // either.
    if (field == WorkField::None) return std::string();
    if (!work) return catalogue.GetFieldName(field, codeIndex);
    std::string text = catalogue.GetFieldText(*work, field, codeIndex);
    // Boxes are narrow: "2004-07-07" shows as "04-07-07".
    if (CFieldCatalogue::IsDateField(field)) text.erase(0, text.size() < 2 ? text.size() : 2);
    return text;
}

// The stored order starts with the rectangle, unlike the member order, and has to stay as it is.
void CDataCell::Serialize(CArchive& ar) {
    version = kVersion;
    ar.Version(version, {kVersion}, "CDataCell");
    StoredRect(ar, rect);
    ar.RawWord(alignment);
    ar.RawWord(field);
    ar.Int32(codeIndex);
}

}  // namespace tarnevo
