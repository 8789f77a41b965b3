#pragma once

#include <cstdint>
#include <string>

#include "model/archive/PersistentObject.h"
#include "platform/Geometry.h"

namespace tarnevo {

class CFieldCatalogue;
class CWork;

// One cell of an activity-box template: a field of the work shown in a rectangle relative to
// the box's top-left corner.
class CDataCell : public CObject {
public:
    static constexpr int32_t kVersion = 1;
    enum EAlignment : int32_t { Centre = 0, Left = 1, Right = 2 };

    int32_t version = kVersion;
    int32_t alignment = Left;
    int32_t field = 0;      // "工作代码"; 41 shows nothing, 26 a classification code
    int32_t codeIndex = 0;  // the code's index when `field` is 26
    CRect rect;

    CDataCell() = default;
    explicit CDataCell(const CRect& rect) : rect(rect) {}

    // What the cell shows: the work's field without the century for date fields, the field's
    // title when there is no work (the template editor), nothing for "<无>".
    std::string Text(const CFieldCatalogue& catalogue, const CWork* work) const;

    const char* ClassName() const override { return "CDataCell"; }
    void Serialize(CArchive& ar) override;
};

}  // namespace tarnevo
