/*
 * Works out where the row annotation bands lie and paints those that show. Draw passes the bottom
 * of the clip box to Bands as its limit, then fills each visible band before writing its text over
 * the fill. Each band carries the index of its annotation, which Draw uses to fetch the text, font
 * and colour.
 */
#include "arrow/logic/RowBands.h"

#include <algorithm>

#include "arrow/settings/RowFlagSetting.h"

namespace tarnevo {

std::vector<CRowBands::Band> CRowBands::Bands(const CRowFlagSetting& setting, int rh,
                                              int limit) {
    std::vector<Band> bands;
    // Stored values are guarded: no negative band height or row count, no overflow.
    const int64_t height = std::clamp<int64_t>(setting.bandHeight, 0, 1 << 20);
    // With rh 40 and a height of 20 the first band runs from 10 to 30; if that annotation has 3
    // rows, the next starts at 130. A band higher than the row starts above 0.
    int64_t top = (rh - height) / 2;
    for (size_t i = 0; i < setting.flags.size() && top <= limit; ++i) {
        bands.push_back(Band{static_cast<int>(top), static_cast<int>(top + height), i});
        top += int64_t{std::max(0, setting.flags[i]->rows)} * rh;
    }
    return bands;
}

void CRowBands::Draw(Canvas& canvas, const CRowFlagSetting& setting, int rh,
                     const CRect& width) {
    if (!setting.shown) return;
    const CRect clip = canvas.ClipBox();
    unsigned align = kTextLeft;
    if (setting.alignment == CRowFlagSetting::Centre) align = kTextCenter;
    if (setting.alignment == CRowFlagSetting::Right) align = kTextRight;
    for (const Band& band : Bands(setting, rh, clip.bottom)) {
        const CRect rect{width.left, band.top, width.right, band.bottom};
        if (!canvas.RectVisible(rect)) continue;
        canvas.FillRect(rect, setting.fillColor);
        const CRowFlagShow& flag = *setting.flags[band.flag];
        if (flag.text.empty()) continue;
        canvas.SetFont(flag.font);
        canvas.SetTextColour(flag.textColor);
        canvas.DrawTextInRect(rect.Inflated(-2, -2), flag.text,
                              align | kTextVCenter | kTextSingleLine);
    }
}

}  // namespace tarnevo
