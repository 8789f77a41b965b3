// Confirming the double-code diagram settings on generated plans: every row to the new layer
// distance, the derived lists twice and every relation line placed again. Each iteration
// switches the layer distance between 50 and 100, so every y really changes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "arrow/rows/RowSeam.h"
#include "document/Plan.h"
#include "model/BulkWorks.h"
#include "model/MainProject.h"

using namespace tarnevo;

namespace {

// Each work follows up to three of the 50 works before it; a third of the relations typed.
std::unique_ptr<CMainProject> MakePlan(int count) {
    auto plan = std::make_unique<CPlan>();
    plan->SetMainProject(plan.get());
    plan->planInfo.startDate = CDateTime::FromCivil(2027, 1, 4);
    plan->planSetting.arrowSetting.SetDefaults();
    std::mt19937 rng(11);
    const auto pick = [&rng](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(rng);
    };
    CBulkWorks bulk;
    for (int i = 1; i <= count; ++i) {
        auto work = plan->CreateWork();
        work->code = std::to_string(i);
        work->timeInfo.plannedDuration = CSpan(pick(1, 10));
        work->timeInfo.remainingDuration = work->timeInfo.plannedDuration;
        bulk.works.push_back(std::move(work));
        std::vector<int> chosen;
        for (int k = i == 1 ? 0 : pick(1, 3); k > 0; --k) {
            const int p = pick(std::max(1, i - 50), i - 1);
            if (std::find(chosen.begin(), chosen.end(), p) != chosen.end()) continue;
            chosen.push_back(p);
            CBulkWorks::Relation relation;
            relation.predecessor = std::to_string(p);
            relation.successor = std::to_string(i);
            if (pick(0, 2) == 0) relation.type = pick(0, 3);
            bulk.relations.push_back(relation);
        }
    }
    plan->InsertInBulk(bulk);
    CRowSeam(*plan).Relayout();
    plan->RefreshDerived();
    return plan;
}

void BM_ConfirmArrowSetting(benchmark::State& state) {
    auto plan = MakePlan(static_cast<int>(state.range(0)));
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
    auto plan = MakePlan(static_cast<int>(state.range(0)));
    for (auto _ : state) plan->RefreshDerived();
}
BENCHMARK(BM_RefreshDerived)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_PlaceRelationLines(benchmark::State& state) {
    auto plan = MakePlan(static_cast<int>(state.range(0)));
    for (auto _ : state) CRowSeam(*plan).PlaceRelationLines();
}
BENCHMARK(BM_PlaceRelationLines)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
