// The network time calculation (Recalculate) on generated plans of 1k, 10k and 100k works: each
// work has one to three predecessors among the 50 works before it, mostly FS with some SS, FF
// and SF and a few lags, on a Monday-to-Friday site calendar with holidays, in day and hour units.
// Beside it the bare forward and backward pass over the same network, the floor to compare with
// (x_bare: CPU time of one calculation over that of one bare pass).
#include <benchmark/benchmark.h>

#include "BarePass.h"
#include "CpuTime.h"
#include "GeneratedProject.h"
#include "PeakMemory.h"

#include <memory>
#include <string>

#include "model/MainProject.h"

namespace {

using namespace tarnevo;
using namespace tarnevo::bench;

// Range argument 1: 0 day / 1 hour units.
std::unique_ptr<CPlan> ReadPlan(benchmark::State& state) {
    CPlanRecipe recipe;
    recipe.works = static_cast<int>(state.range(0));
    recipe.shape = EPlanShape::Random;
    recipe.siteCalendar = true;
    recipe.hourUnits = state.range(1) == 1;
    recipe.start = "2024-01-01T00:00:00";
    return ReadGeneratedPlan(recipe, state);
}

void BM_Recalculate(benchmark::State& state) {
    const std::unique_ptr<CPlan> plan = ReadPlan(state);
    if (!plan) return;
    // Reading calculated once and kept the calendar's table. A calculation with the calendar
    // changed, and the change taken back, make the first run here build the table again as a
    // plan's first calculation does.
    CCalendarData& calendar = *plan->calendars.Find("1");
    const int32_t midnight = calendar.HourFlag(0);
    calendar.SetHourFlag(0, 1 - midnight);
    plan->Recalculate();
    calendar.SetHourFlag(0, midnight);
    state.counters["plan_MB"] = CPeakMemory::ResidentMegabytes();
    CPeakMemory peak;
    if (peak.Start()) {
        plan->Recalculate();
        state.counters["recalc_extra_peak_MB"] = peak.ExtraMegabytes();
    }
    const double seconds = TimedRecalculations(state, *plan);
    state.counters["finish_years"] =
        (plan->planInfo.finishDate - plan->planInfo.startDate).days / 365.25;
    state.SetLabel(plan->planInfo.timeUnit == ETimeUnit::Day ? "day units" : "hour units");
    ReportAgainstBare(state, *plan, seconds);
}
BENCHMARK(BM_Recalculate)
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

void BM_BarePass(benchmark::State& state) {
    const std::unique_ptr<CPlan> plan = ReadPlan(state);
    if (!plan) return;
    const CBareNetwork net = BareNetworkOf(*plan);
    CBareDates dates;
    for (auto _ : state) benchmark::DoNotOptimize(BarePass(net, dates));
    state.counters["relations"] = static_cast<double>(net.successor.size());
}
BENCHMARK(BM_BarePass)->ArgsProduct({{10000, 100000}, {0}})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
