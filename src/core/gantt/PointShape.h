#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "gantt/Shape.h"
#include "model/archive/StoredGeometry.h"
#include "model/archive/Archive.h"

namespace tarnevo {

// A marker figure outlined through N fixed points, relative to `position` before scaling.
// Every figure of a kind is made with the same points; a file may store others, which are
// kept but never drawn.
template <size_t N>
class CPointShape : public CShape {
public:
    static constexpr int32_t kOwnVersion = 1;

    int32_t ownVersion = kOwnVersion;
    std::array<CPoint, N> points;

protected:
    explicit CPointShape(const std::array<CPoint, N>& shapePoints) : points(shapePoints) {}

    // The kind's own part: its version and the points in order.
    void SerializeOwn(CArchive& ar) {
        ownVersion = kOwnVersion;
        ar.Version(ownVersion, {kOwnVersion}, ClassName());
        for (CPoint& p : points) StoredPoint(ar, p);
    }
};

}  // namespace tarnevo
