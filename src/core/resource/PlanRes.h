#pragma once

#include "resource/Res.h"

namespace tarnevo {

// A planned assignment of a work.
class CPlanRes : public CRes {
public:
    const char* ClassName() const override { return "CPlanRes"; }
    // The assignment part, then a second version word (written 1, read and ignored).
    void Serialize(CArchive& ar) override;
};

}  // namespace tarnevo
