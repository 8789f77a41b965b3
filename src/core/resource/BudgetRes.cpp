/*
 * Stores a version word through a local, so loading leaves budgetVersion unchanged, then the
 * assignment part.
 */
#include "resource/BudgetRes.h"

#include "model/archive/Archive.h"

namespace tarnevo {

void CBudgetRes::Serialize(CArchive& ar) {
    int32_t stored = budgetVersion;
    ar.Int32(stored);
    SerializeAssignment(ar);
}

}  // namespace tarnevo
