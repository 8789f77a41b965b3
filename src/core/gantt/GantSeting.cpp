/*
 * Builds, looks up and stores the bar chart's settings. The two Default functions fill their lists
 * in the fixed order that lookups by index rely on, and SetDefaults resets the plain fields before
 * taking both. Serialize may bring in lists of other lengths, so TextSlot and EndShape answer null
 * past the end.
 */
#include "gantt/GantSeting.h"

#include "gantt/Flag.h"
#include "gantt/Quadrangle.h"
#include "gantt/Rriangle.h"
#include "model/archive/Archive.h"
#include "model/archive/StoredList.h"

namespace tarnevo {

namespace {

constexpr int32_t kWorkName = 1;

template <typename Shape>
std::unique_ptr<CShape> NewShape(CColour color, int32_t scale) {
    auto shape = std::make_unique<Shape>();
    shape->color = color;
    shape->scale = CPoint{scale, scale};
    shape->outlined = 1;
    return shape;
}

}  // namespace

void CGantSeting::SetDefaults() {
    *this = CGantSeting{};
    endShapes = DefaultEndShapes();
    textSlots = DefaultTextSlots();
}

std::vector<std::unique_ptr<CTextShow>> CGantSeting::DefaultTextSlots() {
    // Slot order, with the position name each slot shows; only the name, right of the bar.
    constexpr int32_t kPositions[kTextSlotCount] = {0, 2, 3, 1, 4, 5, 8, 9};
    std::vector<std::unique_ptr<CTextShow>> slots;
    for (size_t i = 0; i < kTextSlotCount; ++i) {
        // The last slot alone shows something: i = 7, at position 9, gets the work name.
        const int32_t field = i + 1 == kTextSlotCount ? kWorkName : CTextShow::kNoField;
        slots.push_back(std::make_unique<CTextShow>(kPositions[i], field));
    }
    return slots;
}

// The order must match CellIndex: Start triangles, mirrored End triangles, Milestone diamonds,
// Mark flags, three rows each. CellIndex(End, Actual) = 3 x 1 + 2 = 5, the blue mirrored triangle.
std::vector<std::unique_ptr<CShape>> CGantSeting::DefaultEndShapes() {
    const CColour rowColours[3] = {Rgb(255, 255, 0), Rgb(0, 255, 0), Rgb(0, 0, 255)};
    const CColour markColour = Rgb(255, 0, 255);
    std::vector<std::unique_ptr<CShape>> shapes;
    for (CColour c : rowColours) shapes.push_back(NewShape<CRriangle>(c, 1));
    for (CColour c : rowColours) shapes.push_back(NewShape<CRriangle>(c, -1));
    for (int i = 0; i < 3; ++i) shapes.push_back(NewShape<CQuadrangle>(markColour, 1));
    for (int i = 0; i < 3; ++i) shapes.push_back(NewShape<CFlag>(markColour, 1));
    return shapes;
}

const CTextShow* CGantSeting::TextSlot(size_t slot) const {
    return slot < textSlots.size() ? textSlots[slot].get() : nullptr;
}

const CShape* CGantSeting::EndShape(size_t cell) const {
    return cell < endShapes.size() ? endShapes[cell].get() : nullptr;
}

void CGantSeting::Serialize(CArchive& ar) {
    int32_t stored = kVersion;
    // A load sets `stored` to the file's version, which decides below whether frontLineShown is
    // present.
    ar.Version(stored, {1, kVersion}, "CGantSeting");
    for (int32_t& r : reserved) ar.Int32(r);
    ar.Int32(restDaysShown);
    ar.Int32(relationLinesShown);
    // The old form has no front line; it keeps the value it had.
    if (stored >= 2) ar.Int32(frontLineShown);
    StoredList(ar, textSlots, "CGantSeting");
    StoredList(ar, endShapes, "CGantSeting");
    // After loading version 1 the object is in the current form.
    version = kVersion;
}

}  // namespace tarnevo
