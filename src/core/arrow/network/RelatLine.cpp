/*
 * Stores a relation line as the base line's fields followed by its own version, lag, type and
 * records.
 */
#include "arrow/network/RelatLine.h"

#include "model/archive/Archive.h"
#include "model/archive/StoredList.h"

namespace tarnevo {

void CRelatLine::Serialize(CArchive& ar) {
    CLine::Serialize(ar);
    ownVersion = kOwnVersion;
    ar.Version(ownVersion, {kOwnVersion}, "CRelatLine");
    ar.Span(lag);
    ar.Int32(type);
    StoredList(ar, records, "CRelatLine");
}

}  // namespace tarnevo
