#include "pert/DataCell.h"

#include "model/archive/StoredGeometry.h"
#include "model/archive/Archive.h"

namespace tarnevo {

void CDataCell::Serialize(CArchive& ar) {
    version = kVersion;
    ar.Version(version, {kVersion}, "CDataCell");
    StoredRect(ar, rect);
    ar.RawWord(alignment);
    ar.RawWord(field);
    ar.Int32(codeIndex);
}

}  // namespace tarnevo
