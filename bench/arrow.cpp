// The arrow network on the random plans of the plan generator: each work has one to three
// predecessors among the 50 works before it, a fifth of the relations typed or lagged. Whole
// edits (zone rebuild, calculation, refresh), the bulk build of a whole network, and the node
// numbering.
#include <benchmark/benchmark.h>

#include "GeneratedProject.h"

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

// Null when it could not be read.
std::unique_ptr<CPlan> ReadPlan(benchmark::State& state, int works) {
    auto plan =
        bench::ReadGeneratedPlan({.works = works, .shape = bench::EPlanShape::Random}, state);
    if (plan) plan->RefreshDerived();
    return plan;
}

// The works and relations of `source` as an import hands them to `target`.
CBulkWorks BulkOf(const CMainProject& source, CBaseProject& target) {
    CBulkWorks bulk;
    for (const CWork* from : source.works) {
        std::unique_ptr<CWork> work = target.CreateWork();
        work->code = from->code;
        work->info = from->info;
        work->timeInfo = from->timeInfo;
        bulk.works.push_back(std::move(work));
        for (const auto& entry : from->successors)
            bulk.relations.push_back({from->code, entry->code, entry->relationType, entry->lag});
    }
    return bulk;
}

// Builds a plan through the import path: works and relations at once, one zone rebuild.
void BM_ImportPlan(benchmark::State& state) {
    const std::unique_ptr<CPlan> source = ReadPlan(state, static_cast<int>(state.range(0)));
    if (!source) return;
    size_t nodes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto plan = std::make_unique<CPlan>();
        plan->InitNewProject(source->planInfo.startDate);
        CBulkWorks bulk = BulkOf(*source, *plan);
        state.ResumeTiming();
        if (!plan->InsertInBulk(bulk)) state.SkipWithError("the bulk insertion refused the plan");
        nodes = plan->nodes.size();
    }
    state.counters["nodes"] = static_cast<double>(nodes);
}
BENCHMARK(BM_ImportPlan)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Builds the whole arrow network of a plan afresh, as reading a damaged file does.
void BM_RebuildArrowNetwork(benchmark::State& state) {
    const std::unique_ptr<CPlan> plan = ReadPlan(state, static_cast<int>(state.range(0)));
    if (!plan) return;
    for (auto _ : state) {
        plan->RebuildArrowNetwork();
        plan->RefreshDerived();
    }
}
BENCHMARK(BM_RebuildArrowNetwork)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_AddRelationWholeEdit(benchmark::State& state) {
    const std::unique_ptr<CPlan> read = ReadPlan(state, 10000);
    if (!read) return;
    CMainProject& plan = *read;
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
    const std::unique_ptr<CPlan> plan = ReadPlan(state, 10000);
    if (!plan) return;
    int next = 3000;
    for (auto _ : state) plan->DeleteWork(std::to_string(next++), true);
}
BENCHMARK(BM_DeleteWorkWholeEdit)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_RefreshDerived(benchmark::State& state) {
    const std::unique_ptr<CPlan> plan = ReadPlan(state, 10000);
    if (!plan) return;
    for (auto _ : state) plan->RefreshDerived();
}
BENCHMARK(BM_RefreshDerived)->Unit(benchmark::kMillisecond);

void BM_NumberNodes(benchmark::State& state) {
    const std::unique_ptr<CPlan> read = ReadPlan(state, 10000);
    if (!read) return;
    CMainProject& plan = *read;
    CNode* first = nullptr;
    CNode* last = nullptr;
    for (auto _ : state) CNodeNumbering::NumberNodes(plan.displayNodes, first, last);
    state.counters["nodes"] = static_cast<double>(plan.displayNodes.size());
}
BENCHMARK(BM_NumberNodes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
