#pragma once

#include <memory>
#include <string>

#include "base/DateTime.h"
#include "document/Plan.h"
#include "model/ChildProject.h"

namespace tarnevo {

// What reading a plan JSON gave: the plan, or the message that names what was wrong and where.
struct CPlanJsonResult {
    std::unique_ptr<CPlan> project;
    std::string error;

    bool Ok() const { return project != nullptr; }
};

// Builds a plan from its JSON form (format "tarnevo-plan", version 1). The plan starts from
// the new-project defaults, takes the project fields and calendars, then the works and the
// relations through the model's bulk insertion, so every relation rule and message of the
// model applies; one calculation runs at the end. Never touches files and never throws.
class CPlanJsonReader {
public:
    // `today` is the start of a plan whose JSON gives none (the caller's clock).
    explicit CPlanJsonReader(const CDateTime& today) : today_(today) {}

    CPlanJsonResult Read(const std::string& text) const;

    static constexpr int kMaxNesting = CChildProject::kMaxNesting;

private:
    CDateTime today_;
};

}  // namespace tarnevo
