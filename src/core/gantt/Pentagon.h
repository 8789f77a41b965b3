#pragma once

#include "gantt/PointShape.h"

namespace tarnevo {

// A pentagon, its point downwards at scale (1, 1).
class CPentagon : public CPointShape<5> {
public:
    CPentagon() : CPointShape({{{4, 0}, {4, -4}, {-4, -4}, {-4, 0}, {0, 4}}}) {}

    const char* ClassName() const override { return "CPentagon"; }
    void Serialize(CArchive& ar) override {
        SerializeBase(ar);
        SerializeOwn(ar);
    }
};

}  // namespace tarnevo
