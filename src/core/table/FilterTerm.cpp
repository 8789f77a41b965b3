/*
 * Stores one filter condition; the call order is the layout and differs from the member order,
 * with the high value before the low one.
 */
#include "table/FilterTerm.h"

#include <utility>

#include "model/archive/Archive.h"

namespace tarnevo {

CFilterTerm::CFilterTerm(int32_t field, int32_t operation, std::string lowValue)
    : field(field), operation(operation), lowValue(std::move(lowValue)) {}

void CFilterTerm::Serialize(CArchive& ar) {
    ar.Version(version, {1}, "CFilterTerm");
    ar.Text(highValue);
    ar.Text(lowValue);
    ar.Int32(codeNumber);
    ar.RawWord(field);
    ar.RawWord(operation);
}

}  // namespace tarnevo
