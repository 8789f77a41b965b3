/*
 * Stores the assignment part that CRes, CPlanRes and CBudgetRes share, ending with the nested
 * records.
 */
#include "resource/Res.h"

#include "model/archive/Archive.h"

namespace tarnevo {

void CRes::SerializeAssignment(CArchive& ar) {
    ar.Version(version, {1}, "CRes");
    ar.Int32(reservedA);
    ar.Text(resourceName);
    ar.Int32(reservedB);
    ar.Float32(amount);
    ar.ObjectList(items);
}

}  // namespace tarnevo
