#pragma once

#include <cstdint>
#include <string>

#include "model/archive/PersistentObject.h"

namespace tarnevo {

// One condition of a filter: a work field compared with one or two values.
class CFilterTerm : public CObject {
public:
    // Comparison codes, in the order of their names in the condition dialog.
    static constexpr int32_t kEqual = 0;
    static constexpr int32_t kNotEqual = 1;
    static constexpr int32_t kBetween = 2;
    static constexpr int32_t kNotBetween = 3;
    static constexpr int32_t kLess = 4;
    static constexpr int32_t kGreater = 5;
    static constexpr int32_t kContains = 6;

    int32_t version = 1;
    int32_t field = 0;
    int32_t codeNumber = 0;  // classification code number for the code field
    int32_t operation = kEqual;
    std::string lowValue;
    std::string highValue;

    CFilterTerm() = default;
    CFilterTerm(int32_t field, int32_t operation, std::string lowValue);

    const char* ClassName() const override { return "CFilterTerm"; }
    void Serialize(CArchive& ar) override;
};

}  // namespace tarnevo
