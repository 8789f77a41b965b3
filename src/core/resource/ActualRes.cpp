/*
 * Stores three numbers after the version in the order C, B, A, unlike their declaration.
 */
#include "resource/ActualRes.h"

#include "model/archive/Archive.h"

namespace tarnevo {

void CActualRes::Serialize(CArchive& ar) {
    ar.Version(actualVersion, {1}, "CActualRes");
    ar.Int32(actualC);
    ar.Int32(actualB);
    ar.Int32(actualA);
}

}  // namespace tarnevo
