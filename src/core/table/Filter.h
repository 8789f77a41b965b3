#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/archive/PersistentObject.h"
#include "table/FilterTerm.h"

namespace tarnevo {

// A named filter of the project: its conditions, joined by "all" or "any".
class CFilter : public CObject {
public:
    // The filter of a new plan that lets every work through; it is the active one at first.
    static constexpr const char* kEmptyCode = "<空>";

    int32_t version = 1;
    std::string code;
    std::vector<std::unique_ptr<CFilterTerm>> terms;
    int32_t matchAll = 0;  // 1: every condition must hold; 0: one is enough
    std::string description;

    CFilter() = default;
    CFilter(std::string code, std::string description);

    const char* ClassName() const override { return "CFilter"; }
    void Serialize(CArchive& ar) override;
};

// The filters of a new plan: "<空>" without conditions, then FL-1 to FL-4.
std::vector<std::unique_ptr<CFilter>> DefaultFilters();

}  // namespace tarnevo
