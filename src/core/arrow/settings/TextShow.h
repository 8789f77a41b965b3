#pragma once

#include <cstdint>

#include "base/Colour.h"
#include "base/FontRecord.h"
#include "model/archive/PersistentObject.h"

namespace tarnevo {

// One text item beside a work: a field of the work catalogue shown at a named position, in
// its own font and colour. The arrow diagrams hold six of them, the bar chart eight.
class CTextShow : public CObject {
public:
    static constexpr int32_t kVersion = 1;
    static constexpr int32_t kNoField = 41;  // "<无>": nothing is shown

    int32_t version = kVersion;
    CColour textColor = Rgb(0, 0, 0);
    CFontRecord font = CFontRecord::Chinese("宋体", -12, 0);
    int32_t position = 0;  // index of the position names "顶部" ... "最右边"
    int32_t field = kNoField;
    // The second value the catalogue gives for a field name: the classification code's index
    // when `field` is a code, -1 otherwise.
    int32_t codeIndex = -1;

    CTextShow() = default;
    CTextShow(int32_t position, int32_t field);

    const char* ClassName() const override { return "CTextShow"; }
    void Serialize(CArchive& ar) override;
};

}  // namespace tarnevo
