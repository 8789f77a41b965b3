#pragma once

#include <string>
#include <vector>

#include "io/PlanOperation.h"

namespace tarnevo {

// The operations of a list, or the message that names the first malformed one and its place.
struct CPlanOperationList {
    std::vector<CPlanOperation> operations;
    std::string error;

    bool Ok() const { return error.empty(); }
};

// Reads an operation list (a JSON array of objects with "op"), checking the form of every
// operation before any runs: a known op, its members and their types. Never throws.
class CPlanOperationReader {
public:
    CPlanOperationList Read(const std::string& text) const;
};

}  // namespace tarnevo
