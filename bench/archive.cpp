// Writing and reading a 10,000-work plan in the plan file format, with its settings: the
// random network of the plan generator (one to three predecessors among the 50 works before
// each, some typed and lagged relations).
#include <benchmark/benchmark.h>

#include "GeneratedProject.h"

#include <memory>
#include <sstream>
#include <string>

#include "document/PlanFile.h"
#include "model/MainProject.h"

using namespace tarnevo;

namespace {

constexpr int kWorks = 10000;

std::unique_ptr<CPlan> ReadPlan(benchmark::State& state) {
    return bench::ReadGeneratedPlan({.works = kWorks, .shape = bench::EPlanShape::Random}, state);
}

void BM_WritePlan(benchmark::State& state) {
    const std::unique_ptr<CPlan> read = ReadPlan(state);
    if (!read) return;
    CMainProject& plan = *read;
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
    const std::unique_ptr<CPlan> plan = ReadPlan(state);
    if (!plan) return;
    const CPlanFile file;
    std::ostringstream out;
    file.Write(out, *plan, tarnevo::EEditState::Select);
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
