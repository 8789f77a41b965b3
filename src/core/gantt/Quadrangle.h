/*
 * A four-point marker figure with corners running right, top, left, bottom; its shared part is
 * stored before the points.
 */
#pragma once

#include "gantt/PointShape.h"

namespace tarnevo {

// A diamond.
class CQuadrangle : public CPointShape<4> {
public:
    CQuadrangle() : CPointShape({{{4, 0}, {0, -4}, {-4, 0}, {0, 4}}}) {}

    const char* ClassName() const override { return "CQuadrangle"; }
    void Serialize(CArchive& ar) override {
        SerializeBase(ar);
        SerializeOwn(ar);
    }
};

}  // namespace tarnevo
