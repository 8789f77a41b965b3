/*
 * Checks how a calendar set keeps calendars by code, which one answers for an unknown code, and
 * how the set passes its unit and plan range on to its members. Lookups through GetCalendar always
 * give a calendar, falling back to "1" and then to one that works every day, while Add and Remove
 * report a refusal by returning false.
 */
#include <gtest/gtest.h>

#include "schedule/CalendarSet.h"

namespace tarnevo {
namespace {

CDateTime At(int y, int m, int d, int h = 0) {
    return CDateTime::FromCivil(y, m, d, h);
}

// Day 0 is Sunday, and it rests in both rows, so the two alternating weeks are alike.
std::unique_ptr<CCalendarData> SixDayWeek(const std::string& code) {
    auto calendar = std::make_unique<CCalendarData>(ETimeUnit::Day, code, "六天");
    calendar->SetWeekFlag(0, 0, 0);
    calendar->SetWeekFlag(1, 0, 0);
    return calendar;
}

TEST(CalendarSet, ANewProjectHasTheDefaultCalendarWithThePlanRange) {
    CCalendarSet set(ETimeUnit::Hour);
    set.CreateDefault(At(2024, 1, 1), CSpan(10));
    ASSERT_EQ(set.Count(), 1u);
    const CCalendarData& standard = set.GetCalendar("1");
    EXPECT_EQ(standard.name, "默认工程日历");
    EXPECT_EQ(standard.Unit(), ETimeUnit::Hour);
    EXPECT_EQ(standard.planStart, At(2024, 1, 1));
    EXPECT_EQ(standard.planSpan, CSpan(10));
    EXPECT_EQ(standard.SpecialDayCount(), 0u);
}

TEST(CalendarSet, AnUnknownCodeFallsBackToTheDefaultThenToAnAllWorkingCalendar) {
    CCalendarSet set(ETimeUnit::Day);
    // Without any calendar there is still one, and it works every day.
    EXPECT_TRUE(set.GetCalendar("9").IsWorkDay(At(2024, 1, 7)));

    auto standard = SixDayWeek("1");
    // Wednesday the 10th rests in "1" alone, which shows below which calendar gave the answer.
    standard->SetSpecialDay(At(2024, 1, 10), false);
    ASSERT_TRUE(set.Add(std::move(standard)));
    ASSERT_TRUE(set.Add(std::make_unique<CCalendarData>(ETimeUnit::Day, "2", "全天")));
    EXPECT_FALSE(set.GetCalendar("9").IsWorkDay(At(2024, 1, 10)));  // "1" answers
    EXPECT_TRUE(set.GetCalendar("2").IsWorkDay(At(2024, 1, 10)));

    // Working time and periods by code go through the same lookup.
    EXPECT_EQ(set.WorkTimeBetween("9", At(2024, 1, 7), At(2024, 1, 14)), CSpan(5));
    // Calendar "2" works all seven days. Asked through "9", the same week loses Sunday the 7th and
    // Wednesday the 10th, which leaves five. The end date is not counted.
    EXPECT_EQ(set.WorkTimeBetween("2", At(2024, 1, 7), At(2024, 1, 14)), CSpan(7));
    std::vector<WorkPeriod> periods;
    set.GetWorkPeriods("1", At(2024, 1, 7), At(2024, 1, 14), false, periods);
    EXPECT_EQ(periods.size(), 2u);  // Monday-Tuesday, Thursday-Saturday
}

TEST(CalendarSet, AddRefusesATakenCodeAndRemoveKeepsTheDefault) {
    CCalendarSet set(ETimeUnit::Hour);
    set.CreateDefault(At(2024, 1, 1), CSpan(1));
    auto second = SixDayWeek("2");  // made in day units, takes the set's unit
    EXPECT_TRUE(set.Add(std::move(second)));
    EXPECT_EQ(set.Find("2")->Unit(), ETimeUnit::Hour);
    // A taken code is refused and does not replace the calendar already there. A null pointer is
    // refused as well.
    EXPECT_FALSE(set.Add(SixDayWeek("2")));
    EXPECT_FALSE(set.Add(nullptr));
    EXPECT_EQ(set.Find("2")->name, "六天");
    EXPECT_FALSE(set.Remove("1"));
    // Removing a code that is not in the set fails just as removing the default does.
    EXPECT_FALSE(set.Remove("8"));
    EXPECT_TRUE(set.Remove("2"));
    EXPECT_EQ(set.Count(), 1u);
}

TEST(CalendarSet, UnitAndPlanRangeReachEveryCalendarAndCopiesAreDeep) {
    CCalendarSet set(ETimeUnit::Day);
    set.CreateDefault(At(2024, 1, 1), CSpan(1));
    set.Add(SixDayWeek("2"));
    set.SetUnit(ETimeUnit::Hour);
    set.SetPlanRange(At(2024, 2, 1), CSpan(40));
    for (const auto& [code, calendar] : set.Calendars()) {
        EXPECT_EQ(calendar->Unit(), ETimeUnit::Hour) << code;
        EXPECT_EQ(calendar->planStart, At(2024, 2, 1)) << code;
        EXPECT_EQ(calendar->planSpan, CSpan(40)) << code;
    }
    // Code "7" is unknown, so "1" answers. Now in hours, it counts all 24 of the day.
    EXPECT_EQ(set.GetCalendar("7").WorkTimeBetween(At(2024, 1, 1), At(2024, 1, 2)),
              CSpan::Hours(24));

    // The copy is edited first and then loses the calendar. Shared calendars would show up in the
    // original as a changed flag.
    CCalendarSet copy = set;
    copy.Find("2")->SetWeekFlag(0, 3, 0);
    copy.Remove("2");
    EXPECT_EQ(set.Count(), 2u);
    EXPECT_EQ(set.Find("2")->WeekFlag(0, 3), 1);
}

}  // namespace
}  // namespace tarnevo
