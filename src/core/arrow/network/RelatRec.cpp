/*
 * Stores a relation record as its version, then the successor's code before the predecessor's.
 */
#include "arrow/network/RelatRec.h"

#include "model/archive/Archive.h"

namespace tarnevo {

void CRelatRec::Serialize(CArchive& ar) {
    version = kVersion;
    ar.Version(version, {kVersion}, "CRelatRec");
    ar.Text(succCode);
    ar.Text(predCode);
}

}  // namespace tarnevo
