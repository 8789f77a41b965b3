/*
 * Passes the annotation setting to the archive, where the order of the calls fixes the order of
 * the stored fields.
 */
#include "arrow/settings/RowFlagSetting.h"

#include "model/archive/Archive.h"
#include "model/archive/StoredColour.h"
#include "model/archive/StoredList.h"

namespace tarnevo {

void CRowFlagSetting::Serialize(CArchive& ar) {
    // Reset first, so a version held earlier never reaches the archive.
    version = kVersion;
    ar.Version(version, {kVersion}, "CRowFlagSetting");
    ar.Int32(bandHeight);
    ar.Int32(shown);
    StoredColour(ar, fillColor);
    ar.RawWord(alignment);
    StoredList(ar, flags, "CRowFlagSetting");
}

}  // namespace tarnevo
