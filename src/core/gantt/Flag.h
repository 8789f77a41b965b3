#pragma once

#include "gantt/PointShape.h"

namespace tarnevo {

// A flag on a pole, the pole on the left. Unlike the other kinds its own part is stored
// before the shared part.
class CFlag : public CPointShape<9> {
public:
    CFlag()
        : CPointShape(
              {{{-4, 4}, {-4, -1}, {-4, -4}, {2, -4}, {2, -2}, {4, -2}, {4, 0}, {0, 0}, {0, -1}}}) {
    }

    const char* ClassName() const override { return "CFlag"; }
    void Serialize(CArchive& ar) override {
        SerializeOwn(ar);
        SerializeBase(ar);
    }
};

}  // namespace tarnevo
