// The model's editing operations on the random plans of the plan generator (10,000 works, each
// with one to three predecessors among the 50 works before it).
#include <benchmark/benchmark.h>

#include "GeneratedProject.h"

#include <memory>
#include <random>
#include <string>

#include "document/Plan.h"
#include "model/MainProject.h"
#include "model/RelationType.h"

using namespace tarnevo;

namespace {

constexpr int kWorks = 10000;
constexpr int kWindow = 50;

// Null when it could not be read.
std::unique_ptr<CPlan> ReadPlan(benchmark::State& state, int works) {
    return bench::ReadGeneratedPlan({.works = works, .shape = bench::EPlanShape::Random}, state);
}

// The works of `source` inserted into `plan` one by one, in their order, each naming its
// predecessors.
void BuildPlan(CMainProject& plan, const CMainProject& source) {
    for (const CWork* from : source.works) {
        auto work = plan.CreateWork();
        work->code = from->code;
        work->info = from->info;
        work->timeInfo = from->timeInfo;
        for (const auto& entry : from->predecessors)
            work->predecessors.push_back(
                std::make_unique<CPreRelat>(nullptr, entry->code, entry->relationType, entry->lag));
        plan.InsertWork(work);
    }
}

// Pairs of works close to each other in the middle of the plan, without a relation yet.
std::pair<std::string, std::string> LocalPair(CMainProject& plan, std::mt19937& rng) {
    for (;;) {
        const int from = std::uniform_int_distribution<int>(kWorks / 4, kWorks / 2)(rng);
        const int to = from + std::uniform_int_distribution<int>(1, kWindow)(rng);
        const std::string a = std::to_string(from), b = std::to_string(to);
        bool related = false;
        for (const auto& e : plan.FindWork(a)->successors) related = related || e->code == b;
        if (!related) return {a, b};
    }
}

void BM_BuildPlan(benchmark::State& state) {
    const std::unique_ptr<CPlan> source = ReadPlan(state, static_cast<int>(state.range(0)));
    if (!source) return;
    for (auto _ : state) {
        CPlan plan;
        BuildPlan(plan, *source);
        if (plan.workMap.size() != source->workMap.size())
            state.SkipWithError("a work was refused");
        benchmark::DoNotOptimize(plan.works.data());
    }
}
BENCHMARK(BM_BuildPlan)->Arg(1000)->Arg(kWorks)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_AddThenDeleteRelation(benchmark::State& state) {
    const std::unique_ptr<CPlan> read = ReadPlan(state, kWorks);
    if (!read) return;
    CMainProject& plan = *read;
    std::mt19937 rng(11);
    for (auto _ : state) {
        auto [a, b] = LocalPair(plan, rng);
        plan.AddRelation(a, b, RelationType::FS, CSpan());
        plan.DeleteRelation(a, b, true);
    }
}
BENCHMARK(BM_AddThenDeleteRelation)->Unit(benchmark::kMicrosecond);

void BM_ValidateLocalRelation(benchmark::State& state) {
    const std::unique_ptr<CPlan> read = ReadPlan(state, kWorks);
    if (!read) return;
    CMainProject& plan = *read;
    std::mt19937 rng(13);
    const bool backwards = state.range(0) != 0;
    for (auto _ : state) {
        auto [a, b] = LocalPair(plan, rng);
        if (backwards) std::swap(a, b);
        benchmark::DoNotOptimize(
            plan.ValidateRelation(plan.FindWork(a), plan.FindWork(b), RelationType::FS));
    }
}
// 0: a forward relation (valid: the search runs through everything after the successor);
// 1: the same pair backwards (refused as soon as the search meets the predecessor).
BENCHMARK(BM_ValidateLocalRelation)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SortWorks(benchmark::State& state) {
    const std::unique_ptr<CPlan> read = ReadPlan(state, kWorks);
    if (!read) return;
    CMainProject& plan = *read;
    for (auto _ : state) benchmark::DoNotOptimize(plan.SortWorks());
}
BENCHMARK(BM_SortWorks)->Unit(benchmark::kMicrosecond);

// Once a plan has handed out a code past its last work.
void BM_CreateWork(benchmark::State& state) {
    const std::unique_ptr<CPlan> read = ReadPlan(state, kWorks);
    if (!read) return;
    CMainProject& plan = *read;
    plan.CreateWork();
    for (auto _ : state) benchmark::DoNotOptimize(plan.CreateWork());
}
BENCHMARK(BM_CreateWork)->Unit(benchmark::kMicrosecond);

// The first new work of a plan just read: the search for a free code starts at 1 again.
void BM_FirstCreateWork(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<CPlan> plan = ReadPlan(state, kWorks);
        state.ResumeTiming();
        if (!plan) break;
        benchmark::DoNotOptimize(plan->CreateWork());
        state.PauseTiming();
        plan.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstCreateWork)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
