/*
 * Passes a line's stored fields to the archive in one fixed order, version first; pointers and
 * `removed` are left out.
 */
#include "arrow/network/Line.h"

#include "model/archive/StoredWords.h"
#include "model/archive/Archive.h"

namespace tarnevo {

void CLine::Serialize(CArchive& ar) {
    version = kVersion;
    ar.Version(version, {kVersion}, "CLine");
    ar.Int32(positioned);
    StoredPosition(ar, id);
    ar.Int32(toIndex);
    ar.Int32(fromIndex);
    ar.Int32(reserved);
    ar.Int32(y);
    ar.Int32(row);
}

}  // namespace tarnevo
