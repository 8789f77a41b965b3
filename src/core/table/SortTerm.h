#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/archive/PersistentObject.h"

namespace tarnevo {

// One sort key of the rows of a group: a field of the work field catalogue.
class CSortTerm : public CObject {
public:
    int32_t version = 1;
    int32_t field = 0;        // field id; 0 is the work code
    int32_t codeNumber = -1;  // classification code number for the code field
    int32_t ascending = 1;

    const char* ClassName() const override { return "CSortTerm"; }
    void Serialize(CArchive& ar) override;
};

// The sort keys of a new plan: by work code, ascending.
std::vector<std::unique_ptr<CSortTerm>> DefaultSortTerms();

}  // namespace tarnevo
