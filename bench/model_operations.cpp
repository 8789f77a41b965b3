// The model's editing operations on a generated plan of 10,000 works, each with one to three
// predecessors among the 50 works before it.
#include <benchmark/benchmark.h>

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

void BuildPlan(CMainProject& plan, int count) {
    std::mt19937 rng(7);
    for (int i = 1; i <= count; ++i) {
        auto work = plan.CreateWork();
        if (i > 1) {
            const int predecessors = std::uniform_int_distribution<int>(1, 3)(rng);
            const int lowest = std::max(1, i - kWindow);
            for (int k = 0; k < predecessors; ++k) {
                const int p = std::uniform_int_distribution<int>(lowest, i - 1)(rng);
                work->predecessors.push_back(std::make_unique<CPreRelat>(
                    nullptr, std::to_string(p), RelationType::FS, CSpan()));
            }
        }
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

CMainProject& SharedPlan() {
    static std::unique_ptr<CMainProject> plan = [] {
        auto p = std::make_unique<CPlan>();
        BuildPlan(*p, kWorks);
        return p;
    }();
    return *plan;
}

void BM_BuildPlan(benchmark::State& state) {
    for (auto _ : state) {
        CPlan plan;
        BuildPlan(plan, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(plan.works.data());
    }
}
BENCHMARK(BM_BuildPlan)->Arg(1000)->Arg(kWorks)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_AddThenDeleteRelation(benchmark::State& state) {
    CMainProject& plan = SharedPlan();
    std::mt19937 rng(11);
    for (auto _ : state) {
        auto [a, b] = LocalPair(plan, rng);
        plan.AddRelation(a, b, RelationType::FS, CSpan());
        plan.DeleteRelation(a, b, true);
    }
}
BENCHMARK(BM_AddThenDeleteRelation)->Unit(benchmark::kMicrosecond);

void BM_ValidateLocalRelation(benchmark::State& state) {
    CMainProject& plan = SharedPlan();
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
    CMainProject& plan = SharedPlan();
    for (auto _ : state) benchmark::DoNotOptimize(plan.SortWorks());
}
BENCHMARK(BM_SortWorks)->Unit(benchmark::kMicrosecond);

void BM_CreateWork(benchmark::State& state) {
    CMainProject& plan = SharedPlan();
    for (auto _ : state) benchmark::DoNotOptimize(plan.CreateWork());
}
BENCHMARK(BM_CreateWork)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
