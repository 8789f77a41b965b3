/*
 * Chooses the texts that stand beside a line and gives each a wrapped box, a font, a colour and
 * alignment flags. ForWorkLine and ForRelationLine turn the display items into slots, and Place
 * shares the run's width among them and measures the texts on the canvas. AnchorOf gives Place and
 * Reach the same base span, so the early visibility test and the real boxes start from one
 * geometry. Measuring leaves the canvas with the font of the last measured label, so a caller sets
 * the font again before drawing.
 */
#include "arrow/logic/LineLabels.h"

#include <algorithm>
#include <cstdlib>

#include "arrow/network/RelatLine.h"
#include "arrow/settings/TextShow.h"
#include "base/DateFormat.h"
#include "table/FieldCatalogue.h"

namespace tarnevo {

namespace {

// Positions 0 to 2 lie above the run and 3 to 5 below it; the remainder by 3 gives centre, left or
// right.
constexpr int kPositions = 6;
constexpr int kMaxLines = 20;  // a runaway text does not get an endless box

bool Above(int position) { return position < 3; }

// The run the labels stand on: the horizontal run, or for a single line a level span on its
// right at the middle of its height.
struct Anchor {
    int left;
    int right;
    int y;
};

// A single line has no horizontal run, so a span is made up for it. With p1.x 200, lineLength 120
// and hr 20 it goes from 203 to 243. Where hr is at least half of lineLength the span is empty,
// and Place then returns no labels.
Anchor AnchorOf(const CLinePath& path, int lineLength, int hr) {
    if (!path.single) return {path.p3.x, path.p4.x, path.p3.y};
    const int x = path.p1.x + CLineLabels::kInset + 1;
    return {x, x + std::max(0, lineLength / 2 - hr), (path.p1.y + path.p2.y) / 2};
}

}  // namespace

CRect CLineLabels::Reach(const CLinePath& path, int lineLength, int hr, int reach) {
    const Anchor a = AnchorOf(path, lineLength, hr);
    // The run may go leftwards, hence min and max; the added 1 keeps the box from being empty when
    // both ends share one x.
    return CRect{std::min(a.left, a.right), a.y - reach, std::max(a.left, a.right) + 1,
                 a.y + reach};
}

std::vector<CLineLabel> CLineLabels::ForWorkLine(
    const CLinePath& path, const CWork& work, const std::vector<std::unique_ptr<CTextShow>>& items,
    const CFieldCatalogue& catalogue, int lineLength, int hr, Canvas& canvas) {
    std::vector<Slot> slots;
    for (int i = 0; i < kPositions && i < static_cast<int>(items.size()); ++i) {
        const CTextShow* item = items[i].get();
        if (!item || item->field == CTextShow::kNoField) continue;
        // The slot keeps the item's own index, so a skipped item leaves its position free and does
        // not shift the later ones.
        slots.push_back(Slot{item, i, catalogue.GetFieldText(work, item->field,
                                                             std::max(0, item->codeIndex))});
    }
    return Place(path, std::move(slots), lineLength, hr, canvas);
}

std::vector<CLineLabel> CLineLabels::ForRelationLine(
    const CLinePath& path, const CRelatLine& line,
    const std::vector<std::unique_ptr<CTextShow>>& items, ETimeUnit unit, int lineLength, int hr,
    Canvas& canvas) {
    if (line.lag.days == 0.0) return {};
    std::vector<Slot> slots;
    for (int i = 0; i < kPositions && i < static_cast<int>(items.size()); ++i) {
        const CTextShow* item = items[i].get();
        if (!item || item->field != WorkField::PlannedDuration) continue;
        slots.push_back(Slot{item, i, IntToText(WholeUnits(line.lag, unit))});
    }
    return Place(path, std::move(slots), lineLength, hr, canvas);
}

std::vector<CLineLabel> CLineLabels::Place(const CLinePath& path, std::vector<Slot> slots,
                                           int lineLength, int hr, Canvas& canvas) {
    std::vector<CLineLabel> labels;
    if (slots.empty()) return labels;
    const int above = static_cast<int>(
        std::count_if(slots.begin(), slots.end(), [](const Slot& s) { return Above(s.position); }));
    const int below = static_cast<int>(slots.size()) - above;
    // At least 1 here, because an empty slot list has already returned, so the division below is
    // defined. A run from 100 to 400 with three slots above and one below gives each label a width
    // of 100. Slots with empty text are counted too, so a blank field does not widen its
    // neighbours.
    const int shared = std::max(above, below);
    const Anchor a = AnchorOf(path, lineLength, hr);
    const int width = std::abs(a.right - a.left) / shared;
    if (width <= 0) return labels;
    for (const Slot& slot : slots) {
        if (slot.text.empty()) continue;
        CLineLabel label;
        label.text = slot.text;
        label.font = slot.item->font;
        label.colour = slot.item->textColor;
        canvas.SetFont(label.font);
        const CSize extent = canvas.TextExtent(label.text);
        // Rounds the text's width up to whole lines: 250 wide in a box of 100 gives (250 + 99) /
        // 100 = 3 lines. The lower bound of 1 covers a text measured as zero wide.
        const int lines = std::clamp((extent.cx + width - 1) / width, 1, kMaxLines);
        const int height = lines * std::max(1, extent.cy);
        int left = 0;
        unsigned align = kTextLeft;
        switch (slot.position % 3) {
            case 0:  // centre
                left = (a.left + a.right) / 2 - width / 2;
                align = kTextCenter;
                break;
            case 1:  // left
                left = a.left + kInset;
                break;
            default:  // right
                left = a.right - kInset - width;
                align = kTextRight;
                break;
        }
        if (path.single) {
            // Beside an upright line the three positions of a side stand in a row.
            left = a.left + (slot.position % 3) * width;
            align = kTextLeft;
        }
        if (Above(slot.position))
            label.box = CRect{left, a.y - kGap - height, left + width, a.y - kGap};
        else
            label.box = CRect{left, a.y + kGap, left + width, a.y + kGap + height};
        // Text above the run sits at the bottom of its box and text below at the top, so both stay
        // next to the line when the box is taller than the text.
        label.flags = align | kTextWordWrap | (Above(slot.position) ? kTextBottom : kTextTop);
        labels.push_back(std::move(label));
    }
    return labels;
}

}  // namespace tarnevo
