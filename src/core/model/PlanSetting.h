#pragma once

#include <cstdint>

#include "arrow/settings/ArrowSetting.h"
#include "arrow/settings/RowFlagSetting.h"
#include "base/Colour.h"
#include "gantt/GantSeting.h"
#include "pert/PertSeting.h"

namespace tarnevo {

class CArchive;

// The plan's display settings: line widths and colours shared by the diagrams, and the
// settings of the bar chart, the precedence diagram, the arrow diagrams and the row
// annotations. Written as version 3; versions 1 and 2 read with defaults for what they lack.
class CPlanSetting {
public:
    static constexpr int32_t kVersion = 3;

    int32_t version = kVersion;
    int32_t criticalWidth = 2;
    int32_t normalWidth = 1;
    int32_t frameWidth = 4;
    int32_t auxiliaryWidth = 1;
    int32_t relationWidth = 1;
    int32_t interruptionWidth = 1;
    int32_t floatWidth = 1;
    int32_t frontLineWidth = 1;
    int32_t timeScaleWidth = 1;
    int32_t subWorkWidth = 1;
    int32_t subProjectWidth = 2;
    CColour criticalColour = Rgb(250, 0, 0);
    CColour relationColour = Rgb(0, 0, 0);
    CColour normalColour = Rgb(51, 153, 102);
    CColour auxiliaryColour = Rgb(192, 192, 192);
    CColour interruptionColour = Rgb(128, 128, 128);
    CColour floatColour = Rgb(0, 0, 255);
    CColour frontLineColour = Rgb(250, 0, 0);
    CColour backgroundColour = Rgb(255, 255, 255);
    CColour timeScaleColour = Rgb(51, 153, 102);
    CColour frameColour = Rgb(0, 0, 0);
    CColour subProjectColour = Rgb(153, 204, 255);
    CColour subWorkColour = Rgb(0, 0, 255);
    CColour finishedColour = Rgb(255, 153, 0);
    CGantSeting barSetting;
    CPertSeting pertSetting;
    CArrowSetting arrowSetting;
    CRowFlagSetting rowFlagSetting;

    void Serialize(CArchive& ar);
};

}  // namespace tarnevo
