#include "pert/PertSeting.h"

#include "model/archive/Archive.h"

namespace tarnevo {

void CPertSeting::Serialize(CArchive& ar) {
    version = kVersion;
    ar.Version(version, {kVersion}, "CPertSeting");
    ar.Int32(templateIndex);
    ar.Int32(rowSpacing);
    ar.Int32(columnSpacing);
    // A flag in one byte: any set value is written as 1, so that 256 does not turn into 0.
    uint8_t shown = lagShown != 0 ? 1 : 0;
    ar.Byte(shown);
    lagShown = shown;
    ar.RawWord(lineStyle);
}

}  // namespace tarnevo
