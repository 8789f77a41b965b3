/*
 * Stores the assignment part before its own version word, the reverse of CBudgetRes.
 */
#include "resource/PlanRes.h"

#include "model/archive/Archive.h"

namespace tarnevo {

void CPlanRes::Serialize(CArchive& ar) {
    SerializeAssignment(ar);
    int32_t trailer = 1;
    ar.Int32(trailer);
}

}  // namespace tarnevo
