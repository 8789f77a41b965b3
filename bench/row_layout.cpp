// The row layout on the random plans of the plan generator: each work has up to three
// predecessors among the 50 works before it, a fifth of the relations typed and some lagged,
// the lags into every other work leads, one work in eight a milestone. Re-layout through the
// index (the command's path) and through the plain scan it is held to; the counters give the
// checker's faults, the rows used and the least number of rows any layout needs (the most work
// runs crossing one x).
#include <benchmark/benchmark.h>

#include "GeneratedProject.h"

#include <memory>
#include <string>

#include "arrow/rows/LayoutCheck.h"
#include "arrow/rows/Relayout.h"
#include "arrow/rows/RowLayout.h"
#include "arrow/rows/RowScan.h"
#include "arrow/rows/RowSeam.h"
#include "document/Plan.h"
#include "model/MainProject.h"

using namespace tarnevo;

namespace {

// Null when it could not be read.
std::unique_ptr<CPlan> ReadPlan(benchmark::State& state) {
    bench::CPlanRecipe recipe;
    recipe.works = static_cast<int>(state.range(0));
    recipe.shape = bench::EPlanShape::Random;
    recipe.milestoneEvery = 8;
    recipe.leads = true;
    auto plan = bench::ReadGeneratedPlan(recipe, state);
    if (plan) plan->RefreshDerived();
    return plan;
}

void Report(benchmark::State& state, const CMainProject& plan) {
    state.counters["works"] = static_cast<double>(plan.workMap.size());
    state.counters["lines"] = static_cast<double>(plan.lines.size());
    state.counters["faults"] = CLayoutCheck::Check(plan).Total();
    state.counters["rows"] = CLayoutCheck::RowsUsed(plan);
    state.counters["rowsNeeded"] = CLayoutCheck::RowsNeeded(plan);
}

void BM_Relayout(benchmark::State& state) {
    const std::unique_ptr<CPlan> plan = ReadPlan(state);
    if (!plan) return;
    for (auto _ : state) CRowSeam(*plan).Relayout();
    Report(state, *plan);
}
BENCHMARK(BM_Relayout)->Arg(50)->Arg(200)->Arg(1000)->Arg(2000)->Arg(10000)
    ->Unit(benchmark::kMillisecond);

// The same walk over plain scans: quadratic, hence the index.
void BM_RelayoutScan(benchmark::State& state) {
    const std::unique_ptr<CPlan> plan = ReadPlan(state);
    if (!plan) return;
    const int32_t layerDistance = CRowLayout::LayerDistance(*plan);
    for (auto _ : state) {
        CRelayout::ResetRows(*plan);
        CRowScan scan(*plan, layerDistance);
        CRelayout(*plan, scan, layerDistance).Run();
    }
    Report(state, *plan);
}
BENCHMARK(BM_RelayoutScan)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

// Rows of every relation line at once, as after the settings are confirmed.
void BM_PlaceRelationLines(benchmark::State& state) {
    const std::unique_ptr<CPlan> plan = ReadPlan(state);
    if (!plan) return;
    CRowSeam(*plan).Relayout();
    for (auto _ : state) CRowSeam(*plan).PlaceRelationLines();
    Report(state, *plan);
}
BENCHMARK(BM_PlaceRelationLines)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
