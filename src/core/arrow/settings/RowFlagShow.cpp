/*
 * Passes one annotation to the archive in a fixed field order, with version reset to kVersion
 * beforehand.
 */
#include "arrow/settings/RowFlagShow.h"

#include "model/archive/Archive.h"
#include "model/archive/StoredColour.h"

namespace tarnevo {

void CRowFlagShow::Serialize(CArchive& ar) {
    version = kVersion;
    ar.Version(version, {kVersion}, "CRowFlagShow");
    ar.Int32(rows);
    ar.Text(text);
    StoredColour(ar, textColor);
    ar.Font(font);
}

}  // namespace tarnevo
