#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "base/Span.h"

namespace tarnevo {

class CWork;

// What a predecessor entry and a successor entry share: one side of a relation, naming the
// work on the other side. Entries own nothing; `work` is resolved from `code`.
class CRelationEntry {
public:
    int32_t version = 1;
    CWork* work = nullptr;
    int32_t relationType = 0;
    CSpan lag;
    std::string code;

    CRelationEntry() = default;
    CRelationEntry(CWork* other, std::string otherCode, int32_t type, CSpan lagSpan)
        : work(other), relationType(type), lag(lagSpan), code(std::move(otherCode)) {}

    // Entries are equal when code, type, lag value and lag status are; `work` does not count.
    bool SameRelation(const CRelationEntry& other) const {
        return code == other.code && relationType == other.relationType &&
               lag.days == other.lag.days && lag.status == other.lag.status;
    }
};

}  // namespace tarnevo
