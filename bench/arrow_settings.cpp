// Confirming the double-code diagram settings on the random plans of the plan generator:
// every row to the new layer distance, the derived lists twice and every relation line placed
// again. Each iteration switches the layer distance between 50 and 100, so every y really
// changes.
#include <benchmark/benchmark.h>

#include "GeneratedProject.h"

#include <memory>

#include "arrow/rows/RowSeam.h"
#include "document/Plan.h"
#include "model/MainProject.h"

using namespace tarnevo;

namespace {

// Each work follows up to three of the 50 works before it, laid out in rows. Null when it
// could not be read.
std::unique_ptr<CPlan> ReadPlan(benchmark::State& state) {
    auto plan = bench::ReadGeneratedPlan(
        {.works = static_cast<int>(state.range(0)), .shape = bench::EPlanShape::Random}, state);
    if (!plan) return nullptr;
    CRowSeam(*plan).Relayout();
    plan->RefreshDerived();
    return plan;
}

void BM_ConfirmArrowSetting(benchmark::State& state) {
    const std::unique_ptr<CPlan> plan = ReadPlan(state);
    if (!plan) return;
    bool doubled = false;
    for (auto _ : state) {
        doubled = !doubled;
        CArrowSetting setting;
        setting.SetDefaults();
        setting.layerDistance = doubled ? 100 : 50;
        plan->ApplyArrowSetting(std::move(setting));
    }
    state.counters["works"] = static_cast<double>(plan->workMap.size());
    state.counters["lines"] = static_cast<double>(plan->lines.size());
}
BENCHMARK(BM_ConfirmArrowSetting)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The parts of a confirmation, to tell where its time goes.
void BM_RefreshDerived(benchmark::State& state) {
    const std::unique_ptr<CPlan> plan = ReadPlan(state);
    if (!plan) return;
    for (auto _ : state) plan->RefreshDerived();
}
BENCHMARK(BM_RefreshDerived)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_PlaceRelationLines(benchmark::State& state) {
    const std::unique_ptr<CPlan> plan = ReadPlan(state);
    if (!plan) return;
    for (auto _ : state) CRowSeam(*plan).PlaceRelationLines();
}
BENCHMARK(BM_PlaceRelationLines)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
