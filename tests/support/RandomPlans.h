#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/MainProject.h"

namespace tarnevo::test {

struct PlanWork {
    std::string code;
    int days = 1;
};
struct PlanRelation {
    std::string from;
    std::string to;
    int32_t type = 0;
    int lag = 0;
};

// A plan of works with durations and relations, built through the bulk path; null when the
// bulk path refuses it.
std::unique_ptr<CMainProject> MakePlan(const std::vector<PlanWork>& works,
                                       const std::vector<PlanRelation>& relations);

// A random plan: each work has up to three predecessors among the 30 before it; a third of
// the relations typed, lags from -2 to 3 days, one work in eight a milestone.
std::unique_ptr<CMainProject> RandomPlan(int count, unsigned seed);

}  // namespace tarnevo::test
