/*
 * Turns short lists of works and relations into a full plan through the bulk insert. The random
 * variant only fills those lists and hands them on, so both kinds of plan are built the same way.
 * Its relations run from a lower work number to a higher one, so they cannot form a cycle.
 */
#include "RandomPlans.h"
#include "document/Plan.h"

#include <algorithm>
#include <random>

#include "model/BulkWorks.h"

namespace tarnevo::test {

std::unique_ptr<CMainProject> MakePlan(const std::vector<PlanWork>& works,
                                       const std::vector<PlanRelation>& relations) {
    auto plan = std::make_unique<CPlan>();
    plan->SetMainProject(plan.get());
    plan->planInfo.startDate = CDateTime::FromCivil(2027, 1, 4);
    CBulkWorks bulk;
    for (const PlanWork& w : works) {
        auto work = plan->CreateWork();
        work->code = w.code;
        work->timeInfo.plannedDuration = CSpan(w.days);
        // No work has been done yet, so all of the planned duration remains.
        work->timeInfo.remainingDuration = work->timeInfo.plannedDuration;
        bulk.works.push_back(std::move(work));
    }
    for (const PlanRelation& r : relations) {
        CBulkWorks::Relation relation;
        relation.predecessor = r.from;
        relation.successor = r.to;
        relation.type = r.type;
        relation.lag = CSpan(r.lag);
        bulk.relations.push_back(relation);
    }
    if (!plan->InsertInBulk(bulk)) return nullptr;
    plan->RefreshDerived();
    return plan;
}

std::unique_ptr<CMainProject> RandomPlan(int count, unsigned seed) {
    // A seed repeats its plan only with the same standard library, since the distributions'
    // results are not fixed by the standard.
    std::mt19937 rng(seed);
    const auto pick = [&rng](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(rng);
    };
    std::vector<PlanWork> works;
    std::vector<PlanRelation> relations;
    for (int i = 1; i <= count; ++i) {
        // One draw in eight gives 0 days, the others 1 to 8.
        works.push_back({std::to_string(i), pick(0, 7) == 0 ? 0 : pick(1, 8)});
        if (i == 1) continue;
        std::vector<int> chosen;
        // A repeated predecessor is skipped but still uses up its draw. Work 2 can only draw work
        // 1, so it gets one relation at most.
        for (int k = pick(0, 3); k > 0; --k) {
            // Work 40 draws from 10 to 39, and work 5 from 1 to 4.
            const int p = pick(std::max(1, i - 30), i - 1);
            if (std::find(chosen.begin(), chosen.end(), p) != chosen.end()) continue;
            chosen.push_back(p);
            const bool typed = pick(0, 2) == 0;
            relations.push_back({std::to_string(p), std::to_string(i), typed ? pick(0, 3) : 0,
                                 typed ? pick(-2, 3) : 0});
        }
    }
    return MakePlan(works, relations);
}

}  // namespace tarnevo::test
