// The arrow network on generated plans: each work has one to three predecessors among the 50
// works before it, a fifth of the relations typed or lagged. Whole edits (zone rebuild,
// calculation, refresh), the bulk build of a whole network, and the node numbering.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <random>
#include <string>

#include "arrow/network/NodeNumbering.h"
#include "document/Plan.h"
#include "model/BulkWorks.h"
#include "model/MainProject.h"
#include "model/RelationType.h"

using namespace tarnevo;

namespace {

constexpr int kWindow = 50;

std::unique_ptr<CMainProject> MakePlan(int count) {
    auto plan = std::make_unique<CPlan>();
    plan->SetMainProject(plan.get());
    plan->planInfo.startDate = CDateTime::FromCivil(2027, 1, 4);
    std::mt19937 rng(7);
    CBulkWorks bulk;
    for (int i = 1; i <= count; ++i) {
        auto work = plan->CreateWork();
        work->code = std::to_string(i);
        work->timeInfo.plannedDuration = CSpan(1 + std::uniform_int_distribution<int>(0, 9)(rng));
        work->timeInfo.remainingDuration = work->timeInfo.plannedDuration;
        bulk.works.push_back(std::move(work));
        if (i == 1) continue;
        const int predecessors = std::uniform_int_distribution<int>(1, 3)(rng);
        const int lowest = std::max(1, i - kWindow);
        std::map<int, bool> chosen;
        for (int k = 0; k < predecessors; ++k)
            chosen[std::uniform_int_distribution<int>(lowest, i - 1)(rng)] = true;
        for (const auto& [p, unused] : chosen) {
            CBulkWorks::Relation relation;
            relation.predecessor = std::to_string(p);
            relation.successor = std::to_string(i);
            if (std::uniform_int_distribution<int>(0, 4)(rng) == 0) {
                relation.type = std::uniform_int_distribution<int>(0, 3)(rng);
                relation.lag = CSpan(std::uniform_int_distribution<int>(0, 2)(rng));
            }
            bulk.relations.push_back(relation);
        }
    }
    plan->InsertInBulk(bulk);
    return plan;
}

CMainProject& SharedPlan() {
    static std::unique_ptr<CMainProject> plan = MakePlan(10000);
    return *plan;
}

// Builds a plan through the import path: works and relations at once, one zone rebuild.
void BM_ImportPlan(benchmark::State& state) {
    for (auto _ : state) {
        auto plan = MakePlan(static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(plan->nodes.data());
    }
    state.counters["nodes"] = static_cast<double>(MakePlan(static_cast<int>(state.range(0)))->nodes.size());
}
BENCHMARK(BM_ImportPlan)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Builds the whole arrow network of a plan afresh, as reading a damaged file does.
void BM_RebuildArrowNetwork(benchmark::State& state) {
    auto plan = MakePlan(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        plan->RebuildArrowNetwork();
        plan->RefreshDerived();
    }
}
BENCHMARK(BM_RebuildArrowNetwork)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_AddRelationWholeEdit(benchmark::State& state) {
    CMainProject& plan = SharedPlan();
    std::mt19937 rng(11);
    for (auto _ : state) {
        const int from = std::uniform_int_distribution<int>(2500, 5000)(rng);
        const int to = from + std::uniform_int_distribution<int>(kWindow + 1, 2 * kWindow)(rng);
        plan.AddRelation(std::to_string(from), std::to_string(to), RelationType::FS, CSpan());
        state.PauseTiming();
        plan.DeleteRelation(std::to_string(from), std::to_string(to), true);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddRelationWholeEdit)->Unit(benchmark::kMillisecond);

void BM_DeleteWorkWholeEdit(benchmark::State& state) {
    auto plan = MakePlan(10000);
    int next = 3000;
    for (auto _ : state) plan->DeleteWork(std::to_string(next++), true);
}
BENCHMARK(BM_DeleteWorkWholeEdit)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_RefreshDerived(benchmark::State& state) {
    CMainProject& plan = SharedPlan();
    for (auto _ : state) plan.RefreshDerived();
}
BENCHMARK(BM_RefreshDerived)->Unit(benchmark::kMillisecond);

void BM_NumberNodes(benchmark::State& state) {
    CMainProject& plan = SharedPlan();
    CNode* first = nullptr;
    CNode* last = nullptr;
    for (auto _ : state) CNodeNumbering::NumberNodes(plan.displayNodes, first, last);
    state.counters["nodes"] = static_cast<double>(plan.displayNodes.size());
}
BENCHMARK(BM_NumberNodes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
