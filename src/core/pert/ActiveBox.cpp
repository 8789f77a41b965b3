/*
 * Builds the activity-box templates a new plan starts with, and stores a box together with its
 * cells. A fixed table gives each template's name, frame and cells; DefaultBoxTemplates turns each
 * entry into a box, fills it through AddCell and hands ownership to the caller. The field ids in
 * the table end up in the cells, which pass them to the field catalogue when asked for their text,
 * so the two numberings have to agree.
 */
#include "pert/ActiveBox.h"

#include <utility>

#include "model/archive/StoredGeometry.h"
#include "model/archive/Archive.h"
#include "model/archive/StoredColour.h"
#include "model/archive/StoredList.h"

namespace tarnevo {

namespace {

// Field ids of the catalogue that the templates show.
enum EField : int32_t {
    Code = 0,
    Name = 1,
    EarlyFinish = 5,
    EarlyStart = 6,
    TotalFloat = 7,
    LateStart = 8,
    LateFinish = 9,
    FreeFloat = 10,
    PlannedDuration = 11,
};

struct CellLayout {
    CRect rect;
    int32_t field;
    bool centred;
};

struct TemplateLayout {
    const char* name;
    CRect frame;
    std::vector<CellLayout> cells;
};

// Neighbouring cells overlap by one unit so that their borders fall on the same line. In the
// second template the code cell covers rows 0 to 15, its bottom edge of 16 being exclusive, and
// the name cell starts at 15.
std::vector<TemplateLayout> TemplateLayouts() {
    return {
        {"模板1", {0, 0, 101, 16}, {{{0, 0, 101, 16}, Name, false}}},
        {"模板2",
         {0, 0, 101, 51},
         {{{0, 0, 101, 16}, Code, false}, {{0, 15, 101, 51}, Name, false}}},
        {"模板3",
         {0, 0, 101, 51},
         {{{0, 0, 51, 16}, Code, false},
          {{50, 0, 101, 16}, PlannedDuration, true},
          {{0, 15, 101, 51}, Name, false}}},
        {"模板4",
         {0, 0, 101, 61},
         {{{0, 0, 51, 16}, Code, false},
          {{50, 0, 101, 16}, PlannedDuration, true},
          {{0, 15, 101, 46}, Name, false},
          {{0, 45, 51, 61}, EarlyStart, true},
          {{50, 45, 101, 61}, EarlyFinish, true}}},
        {"模板5",
         {0, 0, 101, 61},
         {{{0, 0, 51, 16}, Code, false},
          {{50, 0, 101, 16}, PlannedDuration, true},
          {{0, 15, 51, 46}, Name, false},
          {{50, 15, 101, 31}, EarlyStart, true},
          {{50, 30, 101, 46}, EarlyFinish, true},
          {{0, 45, 51, 61}, FreeFloat, true},
          {{50, 45, 101, 61}, TotalFloat, true}}},
        {"模板6",
         {0, 0, 101, 76},
         {{{0, 0, 61, 16}, Code, false},
          {{60, 0, 101, 16}, PlannedDuration, true},
          {{0, 15, 101, 31}, Name, false},
          {{0, 30, 51, 46}, FreeFloat, true},
          {{50, 30, 101, 46}, TotalFloat, true},
          {{0, 45, 51, 61}, EarlyStart, true},
          {{50, 45, 101, 61}, EarlyFinish, true},
          {{0, 60, 51, 76}, LateStart, true},
          {{50, 60, 101, 76}, LateFinish, true}}},
    };
}

}  // namespace

CActiveBox::CActiveBox(std::string name, const CRect& frame)
    : name(std::move(name)), frame(frame) {}

CFontRecord CActiveBox::DefaultFont() {
    CFontRecord f;
    f.height = -12;
    f.weight = 400;
    f.charSet = 0;
    f.quality = 2;
    f.pitchAndFamily = 18;
    f.SetFaceName("Arial");
    return f;
}

// The reference stays valid while further cells are added, because the vector holds pointers and
// growing it does not move the cells themselves.
CDataCell& CActiveBox::AddCell(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    cells.push_back(std::make_unique<CDataCell>(CRect{left, top, right, bottom}));
    return *cells.back();
}

// The order is significant: a plan's settings pick a template by zero-based index, so their
// default of 5 means the sixth entry here.
std::vector<std::unique_ptr<CActiveBox>> CActiveBox::DefaultBoxTemplates() {
    std::vector<std::unique_ptr<CActiveBox>> boxes;
    const std::vector<TemplateLayout> layouts = TemplateLayouts();
    for (size_t t = 0; t < layouts.size(); ++t) {
        const TemplateLayout& layout = layouts[t];
        auto box = std::make_unique<CActiveBox>(layout.name, layout.frame);
        // Every frame in the table starts at 0,0, so its right and bottom edges equal its width
        // and height: 101 by 61 for the fourth template.
        box->size = CSize{layout.frame.right, layout.frame.bottom};
        box->previewOrigin = CPoint{10, 10};
        for (size_t c = 0; c < layout.cells.size(); ++c) {
            const CellLayout& cell = layout.cells[c];
            CDataCell& added =
                box->AddCell(cell.rect.left, cell.rect.top, cell.rect.right, cell.rect.bottom);
            added.field = cell.field;
            added.alignment = cell.centred ? CDataCell::Centre : CDataCell::Left;
            // The code cell heading every template but the first keeps the new cell's 0.
            if (t == 0 || c != 0) added.codeIndex = -1;
        }
        boxes.push_back(std::move(box));
    }
    return boxes;
}

// The order of these calls is the stored layout, which differs from the order of the members;
// moving one changes the format under the same version number.
void CActiveBox::Serialize(CArchive& ar) {
    version = kVersion;
    ar.Version(version, {kVersion}, "CActiveBox");
    StoredColour(ar, textColor);
    StoredColour(ar, fillColor);
    ar.Font(font);
    StoredPoint(ar, previewOrigin);
    StoredRect(ar, frame);
    ar.Text(name);
    StoredSize(ar, size);
    StoredList(ar, cells, "CActiveBox");
}

}  // namespace tarnevo
