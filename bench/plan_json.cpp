// Plan JSON import and export of a generated plan: 10,000 works, each with up to three
// predecessors (FS, SS and FF, 1, 5 and 10 works back): about 30,000 relations.
#include <benchmark/benchmark.h>

#include "PlanGenerator.h"

#include <string>

#include "io/PlanJsonReader.h"
#include "io/PlanJsonWriter.h"

namespace {

using tarnevo::CDateTime;

using tarnevo::bench::GeneratedPlan;

void BM_ImportPlanJson(benchmark::State& state) {
    const std::string json = GeneratedPlan(static_cast<int>(state.range(0)));
    const tarnevo::CPlanJsonReader reader(CDateTime::FromCivil(2026, 1, 5));
    for (auto _ : state) {
        auto result = reader.Read(json);
        if (!result.Ok()) state.SkipWithError(result.error.c_str());
        benchmark::DoNotOptimize(result.project.get());
    }
    state.counters["bytes"] = static_cast<double>(json.size());
}
BENCHMARK(BM_ImportPlanJson)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ExportPlanJson(benchmark::State& state) {
    const std::string json = GeneratedPlan(static_cast<int>(state.range(0)));
    auto result = tarnevo::CPlanJsonReader(CDateTime::FromCivil(2026, 1, 5)).Read(json);
    if (!result.Ok()) {
        state.SkipWithError(result.error.c_str());
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(tarnevo::CPlanJsonWriter().Write(*result.project));
}
BENCHMARK(BM_ExportPlanJson)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
