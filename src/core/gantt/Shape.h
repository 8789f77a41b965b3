#pragma once

#include <cstdint>

#include "base/Colour.h"
#include "model/archive/PersistentObject.h"
#include "platform/Geometry.h"

namespace tarnevo {

// A bar-end marker figure: the part every kind shares. `CShape` itself is a stored class and
// draws nothing; the kinds add their fixed points.
class CShape : public CObject {
public:
    static constexpr int32_t kVersion = 1;

    int32_t version = kVersion;
    CColour color = Rgb(0, 255, 0);
    CPoint position;       // canvas pixels, y downwards
    CPoint scale{1, 1};    // (sx, sy); negative values mirror the figure
    int32_t outlined = 0;  // 1: a 1-pixel black edge

    const char* ClassName() const override { return "CShape"; }
    void Serialize(CArchive& ar) override { SerializeBase(ar); }

    // Any non-zero value counts as set, and is stored as 1.
    void SetOutlined(uint8_t flag) { outlined = flag != 0 ? 1 : 0; }
    bool IsOutlined() const { return outlined != 0; }
    // Takes colour, position, scale and edge flag of `other`; the points stay as they are.
    void CopyBaseFrom(const CShape& other);

protected:
    void SerializeBase(CArchive& ar);
};

}  // namespace tarnevo
