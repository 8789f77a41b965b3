/*
 * A marker figure described by a diameter instead of points, so it derives from CShape directly
 * and carries its own version.
 */
#pragma once

#include <cstdint>

#include "gantt/Shape.h"

namespace tarnevo {

// A circle.
class CRound : public CShape {
public:
    static constexpr int32_t kOwnVersion = 1;

    int32_t ownVersion = kOwnVersion;
    int32_t diameter = 8;

    const char* ClassName() const override { return "CRound"; }
    void Serialize(CArchive& ar) override;
};

}  // namespace tarnevo
