#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "base/Span.h"
#include "model/Work.h"

namespace tarnevo {

// Works and relations that join a network in one step (CBaseProject::InsertInBulk), as an
// import brings them: the works carry their codes and time records but no entries, the
// relations name works by code. After a refusal the works are handed back here, together with
// where the refusal stopped.
struct CBulkWorks {
    struct Relation {
        std::string predecessor;
        std::string successor;
        int32_t type = 0;
        CSpan lag;
    };
    static constexpr size_t kNone = std::numeric_limits<size_t>::max();

    std::vector<std::unique_ptr<CWork>> works;
    std::vector<Relation> relations;

    // Set on a refusal: the relation that was refused, or a work on the loop the relations close.
    size_t refusedRelation = kNone;
    std::string loopWork;
};

}  // namespace tarnevo
