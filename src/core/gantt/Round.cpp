/*
 * Stores the shared part first, then the circle's own version and diameter.
 */
#include "gantt/Round.h"

#include "model/archive/Archive.h"

namespace tarnevo {

void CRound::Serialize(CArchive& ar) {
    SerializeBase(ar);
    ownVersion = kOwnVersion;
    ar.Version(ownVersion, {kOwnVersion}, "CRound");
    ar.Int32(diameter);
}

}  // namespace tarnevo
