/*
 * Draws random calendars and queries and compares the answers of CCalendarData with those of the
 * literal walk. Each of the 240 rounds builds one calendar and puts 25 queries to it, each
 * checking added work time, work time between two instants and the list of work periods. All draws
 * come from one engine in a fixed order, so adding or moving a draw changes every case after it.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "LiteralCalendar.h"
#include "schedule/CalendarData.h"

namespace tarnevo {
namespace {

// Random calendars and queries: the indexed calendar must answer exactly as the unit-by-unit
// walk does, for both units, instants on and off unit boundaries, every kind of span, and dates
// on both sides of 1990 (where the week rows start alternating).
class RandomCalendars {
public:
    // A fixed seed lets a failing round be repeated. The standard leaves the distributions'
    // algorithms open, so another library may draw other cases.
    explicit RandomCalendars(uint64_t seed) : random_(seed) {}

    CCalendarData Calendar(ETimeUnit unit, const CDateTime& around) {
        CCalendarData calendar(unit);
        // Drawn once per calendar, so calendars range from nearly all working to about nine tenths
        // at rest.
        const double restShare = Uniform(0.0, 0.9);
        CCalendarData::WeekFlags week{};
        bool anyDay = false;
        // The inner assignment stores the flag as 0 or 1, and |= notes whether any was set. It
        // does not short-circuit, so every flag gets its draw.
        for (auto& row : week)
            for (auto& flag : row) anyDay |= (flag = Uniform(0, 1) >= restShare) != 0;
        if (!anyDay) week[Int(0, 1)][Int(0, 6)] = 1;  // a walk must find work within two weeks
        calendar.SetWeekFlags(week);

        CCalendarData::HourFlags hours{};
        const double idleShare = Uniform(0.0, 0.9);
        bool anyHour = false;
        for (auto& flag : hours) anyHour |= (flag = Uniform(0, 1) >= idleShare) != 0;
        // The same guard for hours: with every hour idle, a walk by hours would find nothing to
        // count.
        if (!anyHour) hours[Int(0, 23)] = 1;
        calendar.SetHourFlags(hours);

        // Special days reach 60 days either side of the centre and instants only 40, so walks meet
        // them on both sides.
        const int specials = Int(0, 25);
        for (int i = 0; i < specials; ++i) {
            // Some at midnight, some with a time of day (only the date counts), some repeated.
            CDateTime day = around + CSpan(Int(-60, 60));
            if (Int(0, 3) == 0) day = day + CSpan::Hours(Int(0, 23));
            calendar.AppendSpecialDay(day, Int(0, 1));
        }
        return calendar;
    }

    CDateTime Instant(const CDateTime& around) {
        CDateTime t = around + CSpan(Int(-40, 40));
        switch (Int(0, 3)) {
            case 0: return t;                                    // midnight
            case 1: return t + CSpan::Hours(Int(0, 23));         // on an hour
            case 2: return t + CSpan(Int(0, 1439) / 1440.0);     // on a minute
            default: return t + CSpan(Int(0, 86399) / 86400.0);  // on a second
        }
    }

    CSpan Span(ETimeUnit unit) {
        // Counted in the calendar's own units: up to 40 days, or 120 hours, which is five days.
        const int magnitude = unit == ETimeUnit::Day ? 40 : 120;
        switch (Int(0, 5)) {
            case 0: return CSpan(0.0);
            case 1: return UnitsToSpan(Int(-magnitude, magnitude), unit);  // whole units
            // In a day calendar this gives broken spans, such as 30 hours for 1.25 days.
            case 2: return CSpan::Hours(Int(-magnitude, magnitude));       // hours as day fractions
            case 3: return CSpan(Uniform(-1.0, 1.0));                      // less than a day
            case 4:
                return CSpan(Uniform(-magnitude, magnitude) / (unit == ETimeUnit::Day ? 1 : 24));
            default: return CSpan(Int(-3, 3) + Int(-9, 9) * 0.1);  // e.g. 2.9, -0.5
        }
    }

    // Both ends can be drawn here, while Uniform leaves out its upper end.
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
    double Uniform(double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(random_);
    }

private:
    std::mt19937_64 random_;
};

// The raw value is shown too, since two instants may print the same text and still differ by a
// fraction.
std::string Show(const CDateTime& t) {
    return t.ToIsoString() + " (" + std::to_string(t.value) + ")";
}

void ExpectSamePeriods(const std::vector<WorkPeriod>& fast, const std::vector<WorkPeriod>& slow,
                       const std::string& where) {
    // Stops the helper before the loop could index past the shorter list. It leaves only this
    // function, so the calling test goes on.
    ASSERT_EQ(fast.size(), slow.size()) << where;
    for (size_t i = 0; i < fast.size(); ++i) {
        EXPECT_EQ(fast[i].start, slow[i].start) << where << " period " << i;
        EXPECT_EQ(fast[i].end, slow[i].end) << where << " period " << i;
    }
}

TEST(CalendarSameness, IndexedAnswersEqualTheUnitByUnitWalk) {
    RandomCalendars random(20261213);
    const std::vector<CDateTime> eras = {
        CDateTime::FromCivil(1989, 12, 20), CDateTime::FromCivil(1990, 1, 3),
        CDateTime::FromCivil(1975, 6, 1), CDateTime::FromCivil(2026, 3, 1),
        CDateTime::FromCivil(1960, 2, 1)};
    int compared = 0;
    for (int round = 0; round < 240; ++round) {
        const ETimeUnit unit = round % 2 == 0 ? ETimeUnit::Day : ETimeUnit::Hour;
        // Five eras against two alternating units: each pair comes up once in ten rounds, 24 times
        // in all.
        const CDateTime around = eras[round % eras.size()];
        const CCalendarData calendar = random.Calendar(unit, around);
        for (int q = 0; q < 25; ++q) {
            const CDateTime instant = random.Instant(around);
            const CSpan span = random.Span(unit);
            const std::string where = "round " + std::to_string(round) + " from " + Show(instant) +
                                      " by " + std::to_string(span.days);
            ASSERT_EQ(calendar.AddWorkTime(instant, span),
                      test::LiteralAddWorkTime(calendar, instant, span))
                << where << " fast " << Show(calendar.AddWorkTime(instant, span)) << " slow "
                << Show(test::LiteralAddWorkTime(calendar, instant, span));

            // A second random instant may lie before the first, which tests reversed ranges. The
            // other half reuses the span just added, with its rounding.
            const CDateTime other = random.Int(0, 1) ? random.Instant(around) : instant + span;
            ASSERT_EQ(calendar.WorkTimeBetween(instant, other),
                      test::LiteralWorkTimeBetween(calendar, instant, other))
                << where << " to " << Show(other);

            // Also drawn for day calendars, where the literal walk ignores it and steps by days.
            const bool hourSteps = random.Int(0, 1) == 1;
            std::vector<WorkPeriod> fast;
            calendar.GetWorkPeriods(instant, other, hourSteps, fast);
            ExpectSamePeriods(fast,
                              test::LiteralGetWorkPeriods(calendar, instant, other, hourSteps),
                              where + " periods to " + Show(other));
            ++compared;
        }
    }
    EXPECT_EQ(compared, 240 * 25);
}

}  // namespace
}  // namespace tarnevo
