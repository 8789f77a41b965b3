#pragma once

#include <cstdint>

#include "resource/Res.h"

namespace tarnevo {

// A budget assignment of a work.
class CBudgetRes : public CRes {
public:
    int32_t budgetVersion = 1;  // written 1; what a file holds here is read and ignored

    const char* ClassName() const override { return "CBudgetRes"; }
    void Serialize(CArchive& ar) override;
};

}  // namespace tarnevo
