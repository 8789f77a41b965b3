/*
 * Checks how a calendar made of week flags, hour flags and special days moves an instant by
 * working time, counts the working time between two instants and lists the working runs. Small
 * builders supply a five-day week and office hours; the move and counting tables hold both the
 * calendar and the reference functions of LiteralCalendar.h to the same expected results. Other
 * tests change one calendar step by step, copy it, and push moves to the ends of the date range,
 * where the walk has to stop.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "LiteralCalendar.h"
#include "schedule/CalendarData.h"

namespace tarnevo {
namespace {

CDateTime At(int y, int m, int d, int h = 0, int min = 0) {
    return CDateTime::FromCivil(y, m, d, h, min);
}

std::string Iso(const CDateTime& t) {
    return t.ToIsoString();
}

// Monday to Friday in both week rows.
CCalendarData FiveDayWeek(ETimeUnit unit) {
    CCalendarData calendar(unit);
    // Columns run from Sunday at 0 to Saturday at 6. A new calendar has all days working, so
    // clearing these two in both rows is enough.
    for (int row = 0; row < 2; ++row) {
        calendar.SetWeekFlag(row, 0, 0);
        calendar.SetWeekFlag(row, 6, 0);
    }
    return calendar;
}

// Five-day week working 08-12 and 13-17.
CCalendarData OfficeHours() {
    CCalendarData calendar = FiveDayWeek(ETimeUnit::Hour);
    // Flag h covers the hour that begins at h:00, so 8 to 11 and 13 to 16 are set, eight hours in
    // all. The others must be cleared, because a new calendar works around the clock.
    for (int h = 0; h < 24; ++h) calendar.SetHourFlag(h, (h >= 8 && h < 12) || (h >= 13 && h < 17));
    return calendar;
}

// The span is in days whatever the calendar's unit, so n hours are written as n / 24.
struct MoveCase {
    const char* what;
    CDateTime from;
    double days;
    CDateTime expected;
};

// 2024-01-01 is a Monday.
TEST(CalendarData, DayUnitMovesStepOverRestDaysForwardsAndPassBackOverThemBackwards) {
    // Forwards, a move ends where its last counted day ends: Friday + 1 is Saturday 00:00, not
    // Monday. Backwards, it also passes any rest days just before that point: Wednesday the 10th -
    // 2 counts Tuesday and Monday, then goes on to Saturday the 6th. Fractions are dropped, so
    // -0.5 counts no day but still makes this final pass, whereas an exact zero does nothing.
    const CCalendarData calendar = FiveDayWeek(ETimeUnit::Day);
    const std::vector<MoveCase> cases = {
        {"Friday + 1 ends Saturday 00:00", At(2024, 1, 5), 1, At(2024, 1, 6)},
        {"Saturday + 1 steps over the weekend, consumes Monday", At(2024, 1, 6), 1, At(2024, 1, 9)},
        {"Tuesday - 2 gives Friday", At(2024, 1, 9), -2, At(2024, 1, 5)},
        {"Wednesday - 2 gives Saturday", At(2024, 1, 10), -2, At(2024, 1, 6)},
        {"2.9 days are 2 working days", At(2024, 1, 8), 2.9, At(2024, 1, 10)},
        {"-0.5 only passes back over the weekend", At(2024, 1, 8), -0.5, At(2024, 1, 6)},
        {"-0.5 on a working day's eve stays", At(2024, 1, 10), -0.5, At(2024, 1, 10)},
        {"zero stays even on a rest day", At(2024, 1, 6, 12), 0, At(2024, 1, 6, 12)},
        {"ten working days are two weeks", At(2024, 1, 8), 10, At(2024, 1, 20)},
        {"off midnight the time of day is kept", At(2024, 1, 5, 15), 1, At(2024, 1, 6, 15)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Iso(calendar.AddWorkTime(c.from, CSpan(c.days))), Iso(c.expected)) << c.what;
        EXPECT_EQ(Iso(test::LiteralAddWorkTime(calendar, c.from, CSpan(c.days))), Iso(c.expected))
            << c.what;
    }
}

TEST(CalendarData, HourUnitMovesKeepWholeHoursInBothDirections) {
    // Friday 16:00 + 2 h counts the hours beginning at 16 and at 8 on Monday, ending at 09:00.
    // Monday 14:00 - 5 h counts 13, 11, 10, 9 and 8, then passes the closed hours back to Friday
    // 17:00. One day of span is 24 counted hours, which fill three office days.
    const CCalendarData calendar = OfficeHours();
    const std::vector<MoveCase> cases = {
        {"Monday 08:00 + 5 h", At(2024, 1, 8, 8), 5.0 / 24, At(2024, 1, 8, 14)},
        // A negative span is not cut short by the rounding guard: 5 hours back, not 4.
        {"Monday 14:00 - 5 h passes back over the weekend", At(2024, 1, 8, 14), -5.0 / 24,
         At(2024, 1, 5, 17)},
        {"Friday 16:00 + 2 h", At(2024, 1, 5, 16), 2.0 / 24, At(2024, 1, 8, 9)},
        {"Monday 12:00 - 1 h", At(2024, 1, 8, 12), -1.0 / 24, At(2024, 1, 8, 11)},
        {"Monday 13:00 - 1 h passes over lunch", At(2024, 1, 8, 13), -1.0 / 24, At(2024, 1, 8, 11)},
        {"one day is 24 working hours", At(2024, 1, 8, 8), 1.0, At(2024, 1, 10, 17)},
        {"-1 day is 24 working hours back", At(2024, 1, 10, 17), -1.0, At(2024, 1, 5, 17)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Iso(calendar.AddWorkTime(c.from, CSpan(c.days))), Iso(c.expected)) << c.what;
        EXPECT_EQ(Iso(test::LiteralAddWorkTime(calendar, c.from, CSpan(c.days))), Iso(c.expected))
            << c.what;
    }
}

TEST(CalendarData, WeekRowsAlternateFrom1990AndOnBackwards) {
    CCalendarData calendar(ETimeUnit::Day);
    calendar.SetWeekFlag(1, 6, 0);  // second row: Saturday off
    // The second row holds for 6 January 1990, the first for the 13th, and so on in turn. 6
    // January 2024 lies 1774 weeks later, an even number, so the second row holds again. Dates
    // before 1990 must keep alternating too, which the remainder of a negative week number could
    // upset.
    const std::vector<std::pair<CDateTime, bool>> saturdays = {
        {At(1990, 1, 6), false},  {At(1990, 1, 13), true},   {At(1990, 1, 20), false},
        {At(1989, 12, 30), true}, {At(1989, 12, 23), false}, {At(1989, 12, 16), true},
        {At(2024, 1, 6), false},  {At(2024, 1, 13), true},
    };
    for (const auto& [date, works] : saturdays)
        EXPECT_EQ(calendar.IsWorkDay(date), works) << Iso(date);
    // Only the day counts, not the hour.
    EXPECT_FALSE(calendar.IsWorkDay(At(1990, 1, 6, 23, 59)));
    EXPECT_TRUE(calendar.IsWorkDay(At(1990, 1, 5)));
}

TEST(CalendarData, SpecialDaysOverrideBothRowsAndTheFirstOfADateDecides) {
    CCalendarData plain = FiveDayWeek(ETimeUnit::Day);
    CCalendarData special = plain;
    special.AppendSpecialDay(At(2024, 1, 10), 0);  // a Wednesday off
    special.AppendSpecialDay(At(2024, 1, 13), 1);  // a Saturday worked
    special.AppendSpecialDay(At(2024, 1, 13), 0);  // ignored: the first one decides
    for (int d = 1; d <= 31; ++d) {
        const CDateTime day = At(2024, 1, d);
        const bool isException = d == 10 || d == 13;
        // The two calendars may differ on the 10th and 13th alone, so the other 29 days are shown
        // to be untouched.
        EXPECT_EQ(special.IsWorkDay(day) != plain.IsWorkDay(day), isException) << d;
    }
    // Counts 8, 9, 11, 12 and the worked Saturday 13, skipping Wednesday 10, so the move ends on
    // the 14th.
    EXPECT_EQ(Iso(special.AddWorkTime(At(2024, 1, 8), CSpan(5))), Iso(At(2024, 1, 14)));
    EXPECT_EQ(special.WorkTimeBetween(At(2024, 1, 8), At(2024, 1, 15)), CSpan(5));

    // Setting a day again replaces every special day of that date.
    special.SetSpecialDay(At(2024, 1, 13, 9), false);
    EXPECT_FALSE(special.IsWorkDay(At(2024, 1, 13)));
    EXPECT_EQ(special.SpecialDayCount(), 2u);
    EXPECT_EQ(Iso(special.SpecialDayAt(1).date), Iso(At(2024, 1, 13)));
}

TEST(CalendarData, IsWorkHourNeedsAWorkingDayAndAWorkingHour) {
    const CCalendarData calendar = OfficeHours();
    EXPECT_TRUE(calendar.IsWorkHour(At(2024, 1, 8, 8)));
    EXPECT_TRUE(calendar.IsWorkHour(At(2024, 1, 8, 11, 59)));
    EXPECT_FALSE(calendar.IsWorkHour(At(2024, 1, 8, 12)));
    EXPECT_FALSE(calendar.IsWorkHour(At(2024, 1, 6, 9)));  // Saturday
}

TEST(CalendarData, WorkTimeBetweenCountsUnitsThatBeginInside) {
    const CCalendarData days = FiveDayWeek(ETimeUnit::Day);
    const CCalendarData hours = OfficeHours();
    struct Case {
        const CCalendarData* calendar;
        CDateTime start, end;
        CSpan expected;
    };
    // The result is signed, so swapped ends give -1. From Friday 17:00 to Monday 14:00 there are
    // four working hours before lunch and one after, which makes 5.
    const std::vector<Case> cases = {
        {&days, At(2024, 1, 8), At(2024, 1, 8), CSpan(0)},
        {&days, At(2024, 1, 8), At(2024, 1, 15), CSpan(5)},
        {&days, At(2024, 1, 8), At(2024, 1, 9, 23), CSpan(1)},  // part of a day is not counted
        {&days, At(2024, 1, 9), At(2024, 1, 8), CSpan(-1)},
        {&hours, At(2024, 1, 8), At(2024, 1, 9), CSpan::Hours(8)},
        {&hours, At(2024, 1, 5, 17), At(2024, 1, 8, 14), CSpan::Hours(5)},
        {&hours, At(2024, 1, 8, 14), At(2024, 1, 8, 14), CSpan(0)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.calendar->WorkTimeBetween(c.start, c.end), c.expected)
            << Iso(c.start) << " " << Iso(c.end);
        EXPECT_EQ(test::LiteralWorkTimeBetween(*c.calendar, c.start, c.end), c.expected);
    }
    // An end that is not a valid date makes the span invalid rather than zero, so it cannot be
    // mistaken for a lack of working time.
    EXPECT_FALSE(days.WorkTimeBetween(CDateTime(0, EDateStatus::Null), At(2024, 1, 8)).IsValid());
}

TEST(CalendarData, WorkPeriodsAreTheMaximalWorkingRuns) {
    // The old entry shows that GetWorkPeriods replaces what the vector holds rather than adding to
    // it.
    std::vector<WorkPeriod> periods = {{At(2000, 1, 1), At(2000, 1, 2)}};
    FiveDayWeek(ETimeUnit::Day).GetWorkPeriods(At(2024, 1, 6), At(2024, 1, 19), true, periods);
    ASSERT_EQ(periods.size(), 2u);
    EXPECT_EQ(Iso(periods[0].start), Iso(At(2024, 1, 8)));
    EXPECT_EQ(Iso(periods[0].end), Iso(At(2024, 1, 13)));
    EXPECT_EQ(Iso(periods[1].start), Iso(At(2024, 1, 15)));
    EXPECT_EQ(Iso(periods[1].end), Iso(At(2024, 1, 19)));  // cut at the end of the walk

    const CCalendarData office = OfficeHours();
    office.GetWorkPeriods(At(2024, 1, 8), At(2024, 1, 9), true, periods);
    ASSERT_EQ(periods.size(), 2u);
    EXPECT_EQ(Iso(periods[0].start), Iso(At(2024, 1, 8, 8)));
    EXPECT_EQ(Iso(periods[0].end), Iso(At(2024, 1, 8, 12)));
    EXPECT_EQ(Iso(periods[1].start), Iso(At(2024, 1, 8, 13)));
    EXPECT_EQ(Iso(periods[1].end), Iso(At(2024, 1, 8, 17)));

    // With false the hour flags play no part even in an hour calendar, so the lunch break vanishes
    // and the 8th is one run.
    office.GetWorkPeriods(At(2024, 1, 8), At(2024, 1, 9), false, periods);  // by days
    ASSERT_EQ(periods.size(), 1u);
    EXPECT_EQ(Iso(periods[0].end), Iso(At(2024, 1, 9)));

    // A reversed range yields no run and still clears the result of the call before.
    office.GetWorkPeriods(At(2024, 1, 9), At(2024, 1, 8), true, periods);
    EXPECT_TRUE(periods.empty());
}

TEST(CalendarData, EveryChangeIsSeenByTheNextMove) {
    // The steps build on each other, and anything remembered from an earlier move must not outlive
    // a change. From Friday the 5th, two days count Friday and Saturday; with Saturdays off,
    // Friday and Sunday; with Sunday the 7th off too, Friday and Monday.
    CCalendarData calendar(ETimeUnit::Day);
    const CDateTime friday = At(2024, 1, 5);
    EXPECT_EQ(Iso(calendar.AddWorkTime(friday, CSpan(2))), Iso(At(2024, 1, 7)));
    calendar.SetWeekFlag(0, 6, 0);
    calendar.SetWeekFlag(1, 6, 0);
    EXPECT_EQ(Iso(calendar.AddWorkTime(friday, CSpan(2))), Iso(At(2024, 1, 8)));
    calendar.SetSpecialDay(At(2024, 1, 7), false);
    EXPECT_EQ(Iso(calendar.AddWorkTime(friday, CSpan(2))), Iso(At(2024, 1, 9)));
    calendar.ClearSpecialDays();
    EXPECT_EQ(Iso(calendar.AddWorkTime(friday, CSpan(2))), Iso(At(2024, 1, 8)));
    calendar.SetUnit(ETimeUnit::Hour);  // Friday and Sunday, 24 hours each
    EXPECT_EQ(Iso(calendar.AddWorkTime(friday, CSpan(2))), Iso(At(2024, 1, 8)));
    calendar.SetHourFlag(0, 0);
    EXPECT_EQ(calendar.WorkTimeBetween(friday, At(2024, 1, 6)), CSpan::Hours(23));
    calendar.SetHourFlags(CCalendarData::HourFlags{});
    // Hour 9 is now the only working hour, so two hours are one on Friday and one on Sunday,
    // ending at 10:00.
    calendar.SetHourFlag(9, 1);
    EXPECT_EQ(Iso(calendar.AddWorkTime(friday, CSpan::Hours(2))), Iso(At(2024, 1, 7, 10)));
}

TEST(CalendarData, CopyIsDeepAndCarriesEveryStoredMember) {
    CCalendarData original(ETimeUnit::Hour, "7", "夜班");
    original.SetWeekFlag(1, 3, 0);
    original.SetHourFlag(2, 0);
    original.AppendSpecialDay(At(2024, 5, 1), 0);
    original.SetPlanRange(At(2024, 1, 1), CSpan(30));
    original.reservedDate = At(2020, 2, 2);
    original.AddWorkTime(At(2024, 1, 1), CSpan(3));  // builds the index

    CCalendarData copy(ETimeUnit::Day);
    copy = original;
    EXPECT_EQ(copy.code, "7");
    EXPECT_EQ(copy.name, "夜班");
    EXPECT_EQ(copy.Unit(), ETimeUnit::Hour);
    EXPECT_EQ(copy.GetWeekFlags(), original.GetWeekFlags());
    EXPECT_EQ(copy.GetHourFlags(), original.GetHourFlags());
    EXPECT_EQ(Iso(copy.planStart), Iso(At(2024, 1, 1)));
    EXPECT_EQ(copy.planSpan, CSpan(30));
    EXPECT_EQ(Iso(copy.reservedDate), Iso(At(2020, 2, 2)));
    ASSERT_EQ(copy.SpecialDayCount(), 1u);

    // Changing the copy must reach neither the special days of the original nor the index it has
    // already built.
    copy.SetSpecialDay(At(2024, 5, 1), true);
    EXPECT_FALSE(original.IsWorkDay(At(2024, 5, 1)));
    EXPECT_TRUE(copy.IsWorkDay(At(2024, 5, 1)));
}

TEST(CalendarData, DayUnitsIgnoreTheHourFlagsSoTheBackwardWalkEnds) {
    CCalendarData calendar = FiveDayWeek(ETimeUnit::Day);
    // The hour at midnight is closed here, and day steps land on midnight, so a walk that asked
    // for the hour flag would find no working day to count.
    calendar.SetHourFlag(0, 0);
    EXPECT_EQ(Iso(calendar.AddWorkTime(At(2024, 1, 9), CSpan(-2))), Iso(At(2024, 1, 5)));
    EXPECT_EQ(Iso(calendar.AddWorkTime(At(2024, 1, 5), CSpan(1))), Iso(At(2024, 1, 6)));
}

TEST(CalendarData, ACalendarWithoutWorkingTimeStopsAtTheLimitsOfTheDateRange) {
    CCalendarData days(ETimeUnit::Day);
    days.SetWeekFlags(CCalendarData::WeekFlags{});
    const CDateTime from = At(2024, 1, 8);
    // With nothing to count, the walk ends at the last or first midnight of the range; in hours it
    // gets as far as 23:00 on the last day.
    EXPECT_EQ(Iso(days.AddWorkTime(from, CSpan(1))), "9999-12-31T00:00:00");
    EXPECT_EQ(Iso(days.AddWorkTime(from, CSpan(-1))), "0100-01-01T00:00:00");
    EXPECT_EQ(Iso(test::LiteralAddWorkTime(days, from, CSpan(1))), "9999-12-31T00:00:00");

    // A special working day is still found, however far the walk.
    days.AppendSpecialDay(At(3000, 6, 1), 1);
    EXPECT_EQ(Iso(days.AddWorkTime(from, CSpan(1))), "3000-06-02T00:00:00");
    // -0.5 counts nothing and only looks for rest days just before; 1 June 3000 is worked, so the
    // instant stays.
    EXPECT_EQ(Iso(days.AddWorkTime(At(3000, 6, 2), CSpan(-0.5))), "3000-06-02T00:00:00");

    CCalendarData hours(ETimeUnit::Hour);
    hours.SetHourFlags(CCalendarData::HourFlags{});
    EXPECT_EQ(Iso(hours.AddWorkTime(from, CSpan::Hours(1))), "9999-12-31T23:00:00");
    EXPECT_EQ(Iso(hours.AddWorkTime(from, CSpan::Hours(-1))), "0100-01-01T00:00:00");
    EXPECT_EQ(hours.WorkTimeBetween(At(100, 1, 1), At(9999, 12, 31)), CSpan(0));
}

TEST(CalendarData, UnusableInputsLeaveTheInstantAlone) {
    const CCalendarData calendar = FiveDayWeek(ETimeUnit::Day);
    const CDateTime from = At(2024, 1, 8);
    // 1e300 fits no built-in integer, so the count has to be limited before it is converted; the
    // move then ends at the edge of the range. NaN gives no count at all and leaves the instant as
    // it is.
    EXPECT_EQ(Iso(calendar.AddWorkTime(from, CSpan(1e300))), "9999-12-31T00:00:00");
    EXPECT_EQ(Iso(calendar.AddWorkTime(from, CSpan(-1e300))), "0100-01-01T00:00:00");
    EXPECT_EQ(calendar.AddWorkTime(from, CSpan(std::nan(""))), from);
    const CDateTime invalid(0.0, EDateStatus::Invalid);
    EXPECT_EQ(calendar.AddWorkTime(invalid, CSpan(1)), invalid);
    EXPECT_FALSE(calendar.IsWorkDay(invalid));
    // The last day of the range: nothing lies beyond it to move to.
    EXPECT_EQ(Iso(calendar.AddWorkTime(At(9999, 12, 31), CSpan(3))), "9999-12-31T00:00:00");
}

}  // namespace
}  // namespace tarnevo
