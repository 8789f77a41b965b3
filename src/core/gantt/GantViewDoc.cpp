/*
 * Resets and stores the row document. The constructor points the row tree back at this object, so
 * the object must stay where it was built; Serialize's order is the file's layout, with the tree
 * last.
 */
#include "gantt/GantViewDoc.h"

#include "model/archive/Archive.h"
#include "model/archive/StoredList.h"

namespace tarnevo {

CGantViewDoc::CGantViewDoc() {
    rowTree.document = this;
}

void CGantViewDoc::SetDefaults() {
    tableSetting = CWorkTableSetting{};
    filterName.clear();
    groupTerms.clear();
    sortTerms = DefaultSortTerms();
}

void CGantViewDoc::Serialize(CArchive& ar) {
    version = kVersion;
    ar.Version(version, {kVersion}, "CGantViewDoc");
    ar.Text(filterName);
    StoredList(ar, groupTerms, "CGantViewDoc");
    StoredList(ar, sortTerms, "CGantViewDoc");
    tableSetting.Serialize(ar);
    rowTree.Serialize(ar);
}

}  // namespace tarnevo
