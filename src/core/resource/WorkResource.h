#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "resource/ActualRes.h"
#include "resource/BudgetRes.h"
#include "resource/PlanRes.h"

namespace tarnevo {

class CArchive;

// The resource assignments of one work, embedded in the work's record. The lists own their
// assignments.
class CWorkResource {
public:
    int32_t version = 1;
    std::vector<std::unique_ptr<CBudgetRes>> budget;
    std::vector<std::unique_ptr<CPlanRes>> planned;
    std::vector<std::unique_ptr<CActualRes>> actual;

    void Serialize(CArchive& ar);
};

}  // namespace tarnevo
