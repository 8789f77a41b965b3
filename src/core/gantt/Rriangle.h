#pragma once

#include "gantt/PointShape.h"

namespace tarnevo {

// A triangle, apex upwards at scale (1, 1).
class CRriangle : public CPointShape<3> {
public:
    CRriangle() : CPointShape({{{4, 4}, {-4, 4}, {0, -4}}}) {}

    const char* ClassName() const override { return "CRriangle"; }
    void Serialize(CArchive& ar) override {
        SerializeBase(ar);
        SerializeOwn(ar);
    }
};

}  // namespace tarnevo
