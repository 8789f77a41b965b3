#include <gtest/gtest.h>

#include <random>

#include "schedule/CalendarData.h"
#include "schedule/WorkTimeTable.h"

namespace tarnevo::test {
namespace {

// The calculation moves dates through a table of the calendar; every move must land exactly
// where the calendar's own walk lands, wherever the window happens to stand.
TEST(RecalculateWorkTimeTable, MovesExactlyLikeTheCalendar) {
    for (ETimeUnit unit : {ETimeUnit::Day, ETimeUnit::Hour}) {
        CCalendarData calendar(unit);
        for (int row = 0; row < 2; ++row) calendar.SetWeekFlag(row, 0, 0);
        calendar.SetWeekFlag(1, 6, 0);  // every other Saturday off
        for (int h : {0, 1, 2, 3, 4, 5, 6, 12, 18, 19, 20, 21, 22, 23}) calendar.SetHourFlag(h, 0);
        calendar.SetSpecialDay(CDateTime::FromCivil(2024, 1, 1), false);
        calendar.SetSpecialDay(CDateTime::FromCivil(2024, 1, 6), true);
        calendar.SetSpecialDay(CDateTime::FromCivil(2025, 5, 1), false);
        CWorkTimeTable table(calendar);

        std::mt19937 rng(unit == ETimeUnit::Day ? 5 : 6);
        const double base = CDateTime::FromCivil(2024, 1, 1).value;
        std::uniform_int_distribution<int> day(-400, 900);
        std::uniform_int_distribution<int> quarterHour(0, 95);
        std::uniform_int_distribution<int> units(-60, 60);
        for (int i = 0; i < 4000; ++i) {
            // Mostly whole units from midnight, sometimes odd instants, fractions and far jumps.
            double at = base + day(rng);
            if (i % 5 == 0) at += quarterHour(rng) / 96.0;
            if (i % 97 == 0) at += 20000;
            double span = unit == ETimeUnit::Day ? units(rng) : units(rng) / 24.0;
            if (i % 7 == 0) span += 0.3;
            if (i % 11 == 0) span = -span / 3;
            const CDateTime instant(at);
            const CDateTime expected = calendar.AddWorkTime(instant, CSpan(span));
            const CDateTime actual = table.AddWorkTime(instant, CSpan(span));
            ASSERT_EQ(actual.value, expected.value)
                << "unit " << static_cast<int>(unit) << " from " << instant.ToIsoString() << " by "
                << span << ": " << actual.ToIsoString() << " instead of " << expected.ToIsoString();
        }
    }
}

}  // namespace
}  // namespace tarnevo::test
