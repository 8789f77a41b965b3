#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Colour.h"
#include "base/FontRecord.h"
#include "model/archive/PersistentObject.h"
#include "pert/DataCell.h"
#include "platform/Geometry.h"

namespace tarnevo {

class CMainProject;
class CWork;

// An activity-box template of the precedence diagram: a grid of cells drawn for each work.
// Owns its cells; `owner` and `work` refer without owning and are not stored.
class CActiveBox : public CObject {
public:
    static constexpr int32_t kVersion = 1;

    int32_t version = kVersion;
    CMainProject* owner = nullptr;
    std::vector<std::unique_ptr<CDataCell>> cells;
    std::string name;
    CColour textColor = Rgb(0, 0, 0);
    CWork* work = nullptr;  // the work being drawn
    CColour fillColor = Rgb(255, 255, 255);
    CSize size;  // box size for layout, hit tests and the side tabs
    CPoint previewOrigin;
    CRect frame;  // box outline, relative to the top-left corner; carries the progress marks
    CFontRecord font = DefaultFont();

    CActiveBox() = default;
    CActiveBox(std::string name, const CRect& frame);

    const char* ClassName() const override { return "CActiveBox"; }
    void Serialize(CArchive& ar) override;

    // Appends a new cell with the given rectangle and returns it.
    CDataCell& AddCell(int32_t left, int32_t top, int32_t right, int32_t bottom);

    static CFontRecord DefaultFont();
    // The six templates "模板1" to "模板6" of a new plan, in order.
    static std::vector<std::unique_ptr<CActiveBox>> DefaultBoxTemplates();
};

}  // namespace tarnevo
