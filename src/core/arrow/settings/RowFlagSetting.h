#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "arrow/settings/RowFlagShow.h"
#include "base/Colour.h"

namespace tarnevo {

class CArchive;

// The row annotations of the network diagrams: bands drawn behind the rows, held in the plan
// settings record without a class tag. Owns its annotations, top to bottom.
class CRowFlagSetting {
public:
    static constexpr int32_t kVersion = 3;
    enum EAlignment : int32_t { Centre = 0, Left = 1, Right = 2 };

    int32_t version = kVersion;
    int32_t shown = 0;                       // 是否标注
    int32_t bandHeight = 20;                 // 框高
    CColour fillColor = Rgb(255, 255, 204);  // 填充色
    int32_t alignment = Left;                // 对齐方式
    std::vector<std::unique_ptr<CRowFlagShow>> flags;

    void Serialize(CArchive& ar);
};

}  // namespace tarnevo
