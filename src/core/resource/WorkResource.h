#pragma once

#include <cstdint>
#include <memory>
#include <string>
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

    CWorkResource() = default;
    // Copies are deep; two assignments are equal when their stored forms are (the records
    // have no behaviour of their own, so what is stored is all there is to compare).
    CWorkResource(const CWorkResource& other);
    CWorkResource& operator=(const CWorkResource& other);
    CWorkResource(CWorkResource&&) noexcept = default;
    CWorkResource& operator=(CWorkResource&&) noexcept = default;
    bool operator==(const CWorkResource& other) const;

    void Serialize(CArchive& ar);

private:
    std::string StoredBytes() const;
};

}  // namespace tarnevo
