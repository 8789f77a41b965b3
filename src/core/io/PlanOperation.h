#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Span.h"
#include "io/JsonMembers.h"

namespace tarnevo {

// A work named in an operation: its codes from the main network down ("2/1" or ["2", "1"]:
// work 1 inside sub-project 2).
struct CWorkPath {
    std::vector<std::string> codes;
    std::string shown;   // as the list gave it, for messages
    std::string member;  // the operation's member that named it
};

enum class EPlanOperationKind {
    AddWork,
    ModifyWork,
    DeleteWork,
    AddRelation,
    DeleteRelation,
    Undo,
    Redo
};

// One operation of an operation list (`tarnevo-cli apply`), checked for its form. What depends
// on the plan (whether the works exist, the work members of addWork and modifyWork) is
// checked when it runs.
struct CPlanOperation {
    EPlanOperationKind kind = EPlanOperationKind::Undo;
    std::string name;                  // the "op" text, as the report repeats it
    std::string subject;               // "第3个操作"
    std::string path;                  // "[2]", its place in the list
    CJsonMembers::Json object;         // the whole operation, for the work members and messages
    CWorkPath work;                    // modifyWork, deleteWork
    std::optional<CWorkPath> network;  // addWork: the sub-project to add to
    CWorkPath predecessor;             // addRelation, deleteRelation
    CWorkPath successor;
    std::optional<int32_t> relationType;  // addRelation: always given (FS by default)
    std::optional<CSpan> lag;             // addRelation: always given (0 by default)
};

}  // namespace tarnevo
