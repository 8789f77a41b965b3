/*
 * Builds text items and passes them to the archive in a fixed order, which differs from the order
 * of the members: codeIndex follows the version directly.
 */
#include "arrow/settings/TextShow.h"

#include "model/archive/Archive.h"
#include "model/archive/StoredColour.h"

namespace tarnevo {

CTextShow::CTextShow(int32_t position, int32_t field) : position(position), field(field) {}

void CTextShow::Serialize(CArchive& ar) {
    version = kVersion;
    ar.Version(version, {kVersion}, "CTextShow");
    ar.Int32(codeIndex);
    ar.Int32(position);
    ar.RawWord(field);
    StoredColour(ar, textColor);
    ar.Font(font);
}

}  // namespace tarnevo
