/*
 * Stores one sort key and makes the default list, a single key left at its initial values: field
 * 0, ascending, code number -1.
 */
#include "table/SortTerm.h"

#include "model/archive/Archive.h"

namespace tarnevo {

void CSortTerm::Serialize(CArchive& ar) {
    ar.Version(version, {1}, "CSortTerm");
    ar.Int32(ascending);
    ar.Int32(codeNumber);
    ar.RawWord(field);
}

std::vector<std::unique_ptr<CSortTerm>> DefaultSortTerms() {
    std::vector<std::unique_ptr<CSortTerm>> terms;
    terms.push_back(std::make_unique<CSortTerm>());
    return terms;
}

}  // namespace tarnevo
