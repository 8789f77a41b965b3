#pragma once

#include <vector>

#include "platform/Canvas.h"

namespace tarnevo {

class CRowFlagSetting;

// The row annotation bands behind both arrow diagrams.
class CRowBands {
public:
    struct Band {
        int top = 0;
        int bottom = 0;
        size_t flag = 0;  // index of the annotation in the setting's list
    };

    // The bands' vertical extents: the first centred on the first row, each next one moved
    // down by the previous annotation's rows times the row height. Bands that would lie below
    // `limit` are left out.
    static std::vector<Band> Bands(const CRowFlagSetting& setting, int layerDistance,
                                   int limit);
    // Fills each band across `width` (the window's visible part, so that the texts stay put
    // when only a strip is repainted) and writes its text on one line, aligned by the setting.
    // Bands outside the clip box are skipped; nothing is drawn when the show flag is off.
    static void Draw(Canvas& canvas, const CRowFlagSetting& setting, int layerDistance,
                     const CRect& width);
};

}  // namespace tarnevo
