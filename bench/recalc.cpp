// The network time calculation (Recalculate) on generated plans of 1k, 10k and 100k works: each
// work has one to three predecessors among the 50 works before it, mostly FS with some SS, FF
// and SF and a few lags, on a Monday-to-Friday calendar with holidays, in day and hour units.
// Beside it, a bare array pass over the same kind of network (integer day numbers, an O(1)
// five-day week, no constraints or progress) as the floor to compare with.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "document/Plan.h"
#include "model/MainProject.h"
#include "model/RelationType.h"

using namespace tarnevo;

namespace {

constexpr int kWindow = 50;

struct GeneratedRelation {
    int predecessor;
    int32_t type;
    int lagUnits;
};

// The network shared by both passes: per work its duration in units and its predecessors.
struct GeneratedNetwork {
    std::vector<int> units;
    std::vector<std::vector<GeneratedRelation>> predecessors;
};

GeneratedNetwork Generate(int count) {
    GeneratedNetwork net;
    net.units.resize(count);
    net.predecessors.resize(count);
    std::mt19937 rng(17);
    std::uniform_int_distribution<int> duration(1, 10);
    std::uniform_int_distribution<int> percent(0, 99);
    for (int i = 0; i < count; ++i) {
        net.units[i] = duration(rng);
        if (i == 0) continue;
        const int wanted = std::uniform_int_distribution<int>(1, 3)(rng);
        const int lowest = std::max(0, i - kWindow);
        for (int k = 0; k < wanted; ++k) {
            const int p = std::uniform_int_distribution<int>(lowest, i - 1)(rng);
            auto& list = net.predecessors[i];
            if (std::any_of(list.begin(), list.end(),
                            [p](const GeneratedRelation& r) { return r.predecessor == p; }))
                continue;
            const int roll = percent(rng);
            const int32_t type = roll < 80   ? RelationType::FS
                                 : roll < 88 ? RelationType::SS
                                 : roll < 95 ? RelationType::FF
                                             : RelationType::SF;
            list.push_back({p, type, percent(rng) < 15 ? 1 + percent(rng) % 3 : 0});
        }
    }
    return net;
}

// Puts the generated works straight into the plan's map with both entries of every relation,
// then orders them once: inserting one by one would re-sort after every work.
void FillPlan(CMainProject& plan, const GeneratedNetwork& net) {
    const ETimeUnit unit = plan.planInfo.timeUnit;
    std::vector<CWork*> made;
    made.reserve(net.units.size());
    for (size_t i = 0; i < net.units.size(); ++i) {
        auto work = std::make_unique<CWork>();
        work->project = &plan;
        work->code = std::to_string(i + 1);
        work->timeInfo.plannedDuration = UnitsToSpan(net.units[i], unit);
        work->timeInfo.remainingDuration = work->timeInfo.plannedDuration;
        made.push_back(work.get());
        plan.workMap.emplace(work->code, std::move(work));
    }
    for (size_t i = 0; i < net.units.size(); ++i) {
        CWork& successor = *made[i];
        for (const GeneratedRelation& r : net.predecessors[i]) {
            CWork& predecessor = *made[r.predecessor];
            const CSpan lag = UnitsToSpan(r.lagUnits, unit);
            successor.predecessors.push_back(
                std::make_unique<CPreRelat>(&predecessor, predecessor.code, r.type, lag));
            predecessor.successors.push_back(
                std::make_unique<CPosRelat>(&successor, successor.code, r.type, lag));
        }
    }
    plan.SortWorks();
}

// Monday to Friday, 08-12 and 13-17 in hour plans, and a few holidays a year.
void SetCalendar(CMainProject& plan) {
    plan.calendars.SetUnit(plan.planInfo.timeUnit);
    plan.calendars.CreateDefault(plan.planInfo.startDate, CSpan());
    CCalendarData& calendar = *plan.calendars.Find("1");
    for (int row = 0; row < CCalendarData::kWeekRows; ++row) {
        calendar.SetWeekFlag(row, 0, 0);
        calendar.SetWeekFlag(row, 6, 0);
    }
    for (int h = 0; h < CCalendarData::kHours; ++h)
        calendar.SetHourFlag(h, (h >= 8 && h < 12) || (h >= 13 && h < 17) ? 1 : 0);
    for (int year = 2024; year < 2124; ++year)
        for (auto [month, day] : {std::pair{1, 1}, {5, 1}, {10, 1}, {10, 2}, {12, 25}})
            calendar.SetSpecialDay(CDateTime::FromCivil(year, month, day), false);
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Range arguments: number of works; 0 day / 1 hour units.
void BM_Recalculate(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const ETimeUnit unit = state.range(1) == 0 ? ETimeUnit::Day : ETimeUnit::Hour;
    auto plan = std::make_unique<CPlan>();
    plan->planInfo.startDate = CDateTime::FromCivil(2024, 1, 1);
    plan->planInfo.timeUnit = unit;
    SetCalendar(*plan);
    FillPlan(*plan, Generate(count));
    const double before = PeakMegabytes();
    plan->Recalculate();  // the first run also builds the calendar tables' windows
    state.counters["plan_peak_MB"] = before;
    state.counters["recalc_extra_peak_MB"] = PeakMegabytes() - before;
    for (auto _ : state) {
        plan->Recalculate();
        benchmark::DoNotOptimize(plan->planInfo.finishDate);
    }
    state.counters["finish_years"] =
        (plan->planInfo.finishDate - plan->planInfo.startDate).days / 365.25;
    state.SetLabel(unit == ETimeUnit::Day ? "day units" : "hour units");
}
BENCHMARK(BM_Recalculate)
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// Working days after `day` by `n` on a Monday-to-Friday week (day 0 a Monday), in O(1).
int AddWorkDays(int day, int n) {
    if (n == 0) return day;
    const int week = day / 7, weekday = day % 7;
    const int before = week * 5 + std::min(weekday, 5) + n;  // working days before the result
    const int resultWeek = (before - 1) / 5;
    return resultWeek * 7 + (before - 1) % 5 + 1;
}

// The floor: early and late dates in integer day numbers over flat arrays, every relation
// read as finish-to-start (SS from the start) and the late start by plain subtraction.
void BM_BarePass(benchmark::State& state) {
    const GeneratedNetwork net = Generate(static_cast<int>(state.range(0)));
    const size_t n = net.units.size();
    std::vector<int> es(n), ef(n), ls(n), lf(n);
    struct Next {
        int work;
        int lag;
    };
    std::vector<std::vector<Next>> successors(n);
    for (size_t i = 0; i < n; ++i)
        for (const GeneratedRelation& r : net.predecessors[i])
            successors[r.predecessor].push_back({static_cast<int>(i), r.lagUnits});
    for (auto _ : state) {
        int finish = 0;
        for (size_t i = 0; i < n; ++i) {
            int start = 0;
            for (const GeneratedRelation& r : net.predecessors[i]) {
                const int from = r.type == RelationType::SS ? es[r.predecessor] : ef[r.predecessor];
                start = std::max(start, from + r.lagUnits);
            }
            es[i] = start;
            ef[i] = AddWorkDays(start, net.units[i]);
            finish = std::max(finish, ef[i]);
        }
        for (size_t i = n; i-- > 0;) {
            int late = finish;
            for (const Next& next : successors[i]) late = std::min(late, ls[next.work] - next.lag);
            lf[i] = late;
            ls[i] = std::max(es[i], late - net.units[i] - 2 * (net.units[i] / 5));
        }
        benchmark::DoNotOptimize(ls.data());
    }
}
BENCHMARK(BM_BarePass)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
