/*
 * Stores a work line after its base fields, naming the work by code only, so `work` must be bound
 * again after reading.
 */
#include "arrow/network/WorkLine.h"

#include "model/archive/StoredWords.h"
#include "model/archive/Archive.h"

namespace tarnevo {

void CWorkLine::Serialize(CArchive& ar) {
    CLine::Serialize(ar);
    ownVersion = kOwnVersion;
    ar.Version(ownVersion, {kOwnVersion}, "CWorkLine");
    for (uint8_t& b : reservedBytes) ar.Byte(b);
    ar.Int32(reservedInt);
    ar.Text(workCode);
    StoredRawDate(ar, startDate);
    StoredRawDate(ar, finishDate);
}

}  // namespace tarnevo
