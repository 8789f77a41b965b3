// The row layout on generated plans: each work has up to three predecessors among the 50
// works before it, a third of the relations typed with lags from -2 to 3 days, one work in
// eight a milestone. Re-layout through the index (the command's path) and through the plain
// scan it is held to; the counters give the checker's faults, the rows used and the least
// number of rows any layout needs (the most work runs crossing one x).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "arrow/rows/LayoutCheck.h"
#include "arrow/rows/Relayout.h"
#include "arrow/rows/RowLayout.h"
#include "arrow/rows/RowScan.h"
#include "arrow/rows/RowSeam.h"
#include "document/Plan.h"
#include "model/BulkWorks.h"
#include "model/MainProject.h"

using namespace tarnevo;

namespace {

constexpr int kWindow = 50;

std::unique_ptr<CMainProject> MakePlan(int count) {
    auto plan = std::make_unique<CPlan>();
    plan->SetMainProject(plan.get());
    plan->planInfo.startDate = CDateTime::FromCivil(2027, 1, 4);
    std::mt19937 rng(7);
    const auto pick = [&rng](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(rng);
    };
    CBulkWorks bulk;
    for (int i = 1; i <= count; ++i) {
        auto work = plan->CreateWork();
        work->code = std::to_string(i);
        work->timeInfo.plannedDuration = CSpan(pick(0, 7) == 0 ? 0 : pick(1, 10));
        work->timeInfo.remainingDuration = work->timeInfo.plannedDuration;
        bulk.works.push_back(std::move(work));
        if (i == 1) continue;
        std::vector<int> chosen;
        for (int k = pick(1, 3); k > 0; --k) {
            const int p = pick(std::max(1, i - kWindow), i - 1);
            if (std::find(chosen.begin(), chosen.end(), p) != chosen.end()) continue;
            chosen.push_back(p);
            CBulkWorks::Relation relation;
            relation.predecessor = std::to_string(p);
            relation.successor = std::to_string(i);
            if (pick(0, 2) == 0) {
                relation.type = pick(0, 3);
                relation.lag = CSpan(pick(-2, 3));
            }
            bulk.relations.push_back(relation);
        }
    }
    plan->InsertInBulk(bulk);
    plan->RefreshDerived();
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
    auto plan = MakePlan(static_cast<int>(state.range(0)));
    for (auto _ : state) CRowSeam(*plan).Relayout();
    Report(state, *plan);
}
BENCHMARK(BM_Relayout)->Arg(50)->Arg(200)->Arg(1000)->Arg(2000)->Arg(10000)
    ->Unit(benchmark::kMillisecond);

// The same walk over plain scans: quadratic, hence the index.
void BM_RelayoutScan(benchmark::State& state) {
    auto plan = MakePlan(static_cast<int>(state.range(0)));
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
    auto plan = MakePlan(static_cast<int>(state.range(0)));
    CRowSeam(*plan).Relayout();
    for (auto _ : state) CRowSeam(*plan).PlaceRelationLines();
    Report(state, *plan);
}
BENCHMARK(BM_PlaceRelationLines)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
