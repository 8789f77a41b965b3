// Working-time moves and counts through a calendar: per call, day and hour units, short and
// 1000-day spans, with the index cold (dropped before every call) and warm.
#include <benchmark/benchmark.h>

#include "schedule/CalendarData.h"

namespace {

using tarnevo::CCalendarData;
using tarnevo::CDateTime;
using tarnevo::CSpan;
using tarnevo::ETimeUnit;

// A site calendar: five-day week with every other Saturday, 08-12 and 13-17, and a dozen
// holidays a year over 2020-2034 (about 180 special days).
CCalendarData SiteCalendar(ETimeUnit unit) {
    CCalendarData calendar(unit);
    calendar.SetWeekFlag(0, 0, 0);
    calendar.SetWeekFlag(1, 0, 0);
    calendar.SetWeekFlag(1, 6, 0);
    for (int h = 0; h < 24; ++h) calendar.SetHourFlag(h, (h >= 8 && h < 12) || (h >= 13 && h < 17));
    for (int year = 2020; year < 2035; ++year)
        for (int month = 1; month <= 12; ++month)
            calendar.AppendSpecialDay(CDateTime::FromCivil(year, month, 1 + (month * 7) % 28),
                                      month % 5 == 0);
    return calendar;
}

// Range arguments: 0 day / 1 hour units; span in days; 0 warm / 1 cold.
ETimeUnit UnitOf(const benchmark::State& state) {
    return state.range(0) == 0 ? ETimeUnit::Day : ETimeUnit::Hour;
}

void DropIndexIfCold(const benchmark::State& state, CCalendarData& calendar) {
    // Any change drops the index; setting a flag to the value it has is the cheapest change.
    if (state.range(2) == 1) calendar.SetHourFlag(0, calendar.HourFlag(0));
}

void Label(benchmark::State& state) {
    state.SetLabel(std::string(UnitOf(state) == ETimeUnit::Day ? "day" : "hour") + " units, " +
                   std::to_string(state.range(1)) + "-day span, " +
                   (state.range(2) == 1 ? "cold" : "warm"));
}

void BM_AddWorkTime(benchmark::State& state) {
    CCalendarData calendar = SiteCalendar(UnitOf(state));
    const CSpan span(static_cast<double>(state.range(1)));
    const CDateTime start = CDateTime::FromCivil(2024, 3, 4, 8);
    int i = 0;
    for (auto _ : state) {
        DropIndexIfCold(state, calendar);
        // Alternate directions and shift the start so no two calls are alike.
        const CDateTime from = start + CSpan(i % 97);
        benchmark::DoNotOptimize(calendar.AddWorkTime(from, (i & 1) ? span : -span));
        ++i;
    }
    Label(state);
}

void BM_WorkTimeBetween(benchmark::State& state) {
    CCalendarData calendar = SiteCalendar(UnitOf(state));
    const CSpan span(static_cast<double>(state.range(1)));
    const CDateTime start = CDateTime::FromCivil(2024, 3, 4, 8);
    int i = 0;
    for (auto _ : state) {
        DropIndexIfCold(state, calendar);
        const CDateTime from = start + CSpan(i % 97);
        benchmark::DoNotOptimize(calendar.WorkTimeBetween(from, from + span));
        ++i;
    }
    Label(state);
}

// One unit test of the plain walk, to price the unit-by-unit way: a 1000-day move in hours
// tests 24,000 units or more.
void BM_IsWorkHour(benchmark::State& state) {
    const CCalendarData calendar = SiteCalendar(ETimeUnit::Hour);
    const CDateTime start = CDateTime::FromCivil(2024, 3, 4, 8);
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calendar.IsWorkHour(start + CSpan::Hours(i % 5000)));
        ++i;
    }
}

void Arguments(benchmark::internal::Benchmark* b) {
    for (int unit : {0, 1})
        for (int days : {5, 1000})
            for (int cold : {0, 1}) b->Args({unit, days, cold});
}

BENCHMARK(BM_AddWorkTime)->Apply(Arguments);
BENCHMARK(BM_WorkTimeBetween)->Apply(Arguments);
BENCHMARK(BM_IsWorkHour);

}  // namespace

BENCHMARK_MAIN();
