// Writing and reading a 10,000-work plan in the plan file format, with its settings.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <tuple>

#include "document/Plan.h"
#include "document/PlanFile.h"
#include "model/BulkWorks.h"
#include "model/MainProject.h"

using namespace tarnevo;

namespace {

constexpr int kWorks = 10000;

std::unique_ptr<CMainProject> MakePlan() {
    auto plan = std::make_unique<CPlan>();
    plan->InitNewProject(CDateTime::FromCivil(2026, 3, 2));
    plan->planInfo.projectName = "办公楼工程";
    std::mt19937 rng(11);
    CBulkWorks bulk;
    for (int i = 1; i <= kWorks; ++i) {
        std::unique_ptr<CWork> work = plan->CreateWork();
        work->code = std::to_string(i);
        work->info.name = "工作" + work->code;
        bulk.works.push_back(std::move(work));
        const int predecessors = i == 1 ? 0 : std::uniform_int_distribution<int>(1, 3)(rng);
        for (int k = 0; k < predecessors; ++k) {
            const int p = std::uniform_int_distribution<int>(std::max(1, i - 50), i - 1)(rng);
            bulk.relations.push_back({std::to_string(p), std::to_string(i), 0, CSpan(0)});
        }
    }
    // Duplicate pairs are refused by the bulk insertion; keep the first of each.
    std::sort(bulk.relations.begin(), bulk.relations.end(), [](const auto& a, const auto& b) {
        return std::tie(a.predecessor, a.successor) < std::tie(b.predecessor, b.successor);
    });
    bulk.relations.erase(std::unique(bulk.relations.begin(), bulk.relations.end(),
                                     [](const auto& a, const auto& b) {
                                         return a.predecessor == b.predecessor &&
                                                a.successor == b.successor;
                                     }),
                         bulk.relations.end());
    plan->InsertInBulk(bulk);
    return plan;
}

CMainProject& SharedPlan() {
    static std::unique_ptr<CMainProject> plan = MakePlan();
    return *plan;
}

void BM_WritePlan(benchmark::State& state) {
    CMainProject& plan = SharedPlan();
    const CPlanFile file;
    size_t bytes = 0;
    for (auto _ : state) {
        std::ostringstream out;
        file.Write(out, plan, tarnevo::EEditState::Select);
        bytes = out.str().size();
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
    state.counters["works"] = static_cast<double>(plan.workMap.size());
    state.counters["fileKB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_WritePlan)->Unit(benchmark::kMillisecond);

void BM_ReadPlan(benchmark::State& state) {
    const CPlanFile file;
    std::ostringstream out;
    file.Write(out, SharedPlan(), tarnevo::EEditState::Select);
    const std::string bytes = out.str();
    for (auto _ : state) {
        std::istringstream in(bytes);
        CPlanReadResult read = file.Read(in, bytes.size());
        if (!read.Ok()) state.SkipWithError(read.error.c_str());
        benchmark::DoNotOptimize(read.project.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes.size()) * state.iterations());
}
BENCHMARK(BM_ReadPlan)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
