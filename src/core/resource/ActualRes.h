#pragma once

#include <cstdint>

#include "resource/Res.h"

namespace tarnevo {

// An actual assignment of a work. Files hold only its own fields: the assignment part is not
// stored, so one read from a file has no name, a zero amount and no items.
class CActualRes : public CRes {
public:
    int32_t actualVersion = 1;
    int32_t actualA = 0;
    int32_t actualB = 0;
    int32_t actualC = 0;

    const char* ClassName() const override { return "CActualRes"; }
    void Serialize(CArchive& ar) override;
};

}  // namespace tarnevo
