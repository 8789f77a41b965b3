#pragma once

#include <memory>
#include <string>
#include <vector>

#include "arrow/logic/LinePath.h"
#include "base/TimeUnit.h"
#include "platform/Canvas.h"

namespace tarnevo {

class CFieldCatalogue;
class CRelatLine;
class CTextShow;
class CWork;

// One label beside a line: a text word-wrapped in a box.
struct CLineLabel {
    CRect box;
    std::string text;
    unsigned flags = 0;
    CFontRecord font;
    CColour colour = 0;
};

// The labels around a line of an arrow diagram, from the six display items of the diagram
// settings, bound by their order to the positions centre, left and right above the line's
// horizontal run and centre, left and right below it. Items whose field is none are skipped.
// The canvas only measures text (in each item's font).
class CLineLabels {
public:
    static constexpr int kGap = 5;     // between the run and the labels
    static constexpr int kInset = 2;   // of left and right labels from the run's ends

    // The work's field texts, formatted by the catalogue. The width of each label is the run's
    // length divided by the larger number of items above or below. A single (upright) line
    // puts its labels on its right, beside the middle of the run.
    static std::vector<CLineLabel> ForWorkLine(
        const CLinePath& path, const CWork& work,
        const std::vector<std::unique_ptr<CTextShow>>& items, const CFieldCatalogue& catalogue,
        int lineLength, int hr, Canvas& canvas);
    // The lag in whole units ("%d"), at the items that show the planned duration, and only
    // when the lag is not zero.
    static std::vector<CLineLabel> ForRelationLine(
        const CLinePath& path, const CRelatLine& line,
        const std::vector<std::unique_ptr<CTextShow>>& items, ETimeUnit unit, int lineLength,
        int hr, Canvas& canvas);

    // The box every label of a line may take, for a cheap visibility test before the texts
    // are made: the run's x range and `reach` above and below it.
    static CRect Reach(const CLinePath& path, int lineLength, int hr, int reach);

private:
    struct Slot {
        const CTextShow* item;
        int position;
        std::string text;
    };
    static std::vector<CLineLabel> Place(const CLinePath& path, std::vector<Slot> slots,
                                         int lineLength, int hr, Canvas& canvas);
};

}  // namespace tarnevo
