/*
 * Checks date values against civil fields, ISO text, display patterns and whole time units. A date
 * is held as a day count from 1899-12-30 whose fraction gives the time of day, and before that
 * epoch the fraction still runs forward, so stored values are neither linear nor ordered like
 * plain numbers. Many cases therefore sit around the epoch or at the ends of the range, years 100
 * and 9999. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "base/DateFormat.h"
#include "base/DateTime.h"
#include "base/Span.h"
#include "base/TimeUnit.h"

namespace tarnevo {
namespace {

// One instant in both forms. For example, -1.25 is day -1 (1899-12-29) plus a quarter day, hence
// 06:00 and not 18:00 of the day before.
struct CivilCase {
    double ole;
    int year, month, day, hour, minute, second;
    int weekday;  // 0 Sunday
};

class OleDateCase : public ::testing::TestWithParam<CivilCase> {};

TEST_P(OleDateCase, ConvertsBothWays) {
    const CivilCase& c = GetParam();
    CDateTime fromCivil = CDateTime::FromCivil(c.year, c.month, c.day, c.hour, c.minute, c.second);
    ASSERT_TRUE(fromCivil.IsValid());
    // The tolerance of 1e-9 days is under a tenth of a millisecond; fractions such as 86399/86400
    // have no exact binary form.
    EXPECT_NEAR(fromCivil.value, c.ole, 1e-9);

    CCivilDateTime civil;
    ASSERT_TRUE(CDateTime(c.ole).ToCivil(civil));
    EXPECT_EQ(civil.year, c.year);
    EXPECT_EQ(civil.month, c.month);
    EXPECT_EQ(civil.day, c.day);
    EXPECT_EQ(civil.hour, c.hour);
    EXPECT_EQ(civil.minute, c.minute);
    EXPECT_EQ(civil.second, c.second);
    EXPECT_EQ(civil.weekday, c.weekday);
}

// The rows cover the epoch, a negative value with a fraction, a leap day and both ends of the
// range. Day 61 being 1900-03-01 pins that 1900 has no February 29.
INSTANTIATE_TEST_SUITE_P(
    Table, OleDateCase,
    ::testing::Values(CivilCase{0.0, 1899, 12, 30, 0, 0, 0, 6},
                      CivilCase{-1.25, 1899, 12, 29, 6, 0, 0, 5},
                      CivilCase{61.0, 1900, 3, 1, 0, 0, 0, 4},
                      CivilCase{32874.0, 1990, 1, 1, 0, 0, 0, 1},
                      CivilCase{36585.0, 2000, 2, 29, 0, 0, 0, 2},
                      CivilCase{-657434.0, 100, 1, 1, 0, 0, 0, 5},
                      CivilCase{2958465.0 + 86399.0 / 86400.0, 9999, 12, 31, 23, 59, 59, 5},
                      CivilCase{45000.5, 2023, 3, 15, 12, 0, 0, 3}),
    [](const ::testing::TestParamInfo<CivilCase>& info) {
        const CivilCase& c = info.param;
        // Test names must be unique and hold only letters, digits and underscores. Rows differing
        // only in minute or second would clash here.
        return "Y" + std::to_string(c.year) + "M" + std::to_string(c.month) + "D" +
               std::to_string(c.day) + "H" + std::to_string(c.hour);
    });

TEST(DateTime, NoDateIsYear100AndValid) {
    CDateTime none = CDateTime::NoDate();
    EXPECT_TRUE(none.IsValid());
    EXPECT_TRUE(none.IsNoDate());
    EXPECT_EQ(none.Year(), 100);
    EXPECT_FALSE(CDateTime::FromCivil(1990, 1, 1).IsNoDate());
}

TEST(DateTime, ArithmeticCrossesTheEpochByTimeOfDay) {
    // 1899-12-29 06:00 plus 20 hours is 1899-12-30 02:00; the stored values are not linear.
    CDateTime t(-1.25);
    // Adding to the raw value would give about -0.417, which reads as 10:00 on 1899-12-30 instead
    // of 02:00.
    CDateTime later = t + CSpan::Hours(20);
    EXPECT_NEAR(later.value, 2.0 / 24.0, 1e-12);
    EXPECT_NEAR((later - t).days, 20.0 / 24.0, 1e-12);
    // Moving backwards past the epoch.
    CDateTime back = CDateTime(0.25) - CSpan(1.0);
    // Plain subtraction would give -0.75, which is 18:00 on the epoch day itself.
    EXPECT_NEAR(back.value, -1.25, 1e-12);
    EXPECT_TRUE(t < later);
    EXPECT_TRUE(CDateTime(-2.25) < CDateTime(-2.75));  // 06:00 before 18:00 of the same day
}

TEST(DateTime, HoursAddUpBeforeTheEpoch) {
    // 119 + 1 hours from 1899-12-10 is 1899-12-15, even though 119/24 is not exact in binary.
    const CDateTime start = CDateTime::FromCivil(1899, 12, 10);
    // The first sum is 1899-12-14 23:00. A rounding error leaving the second just short of
    // midnight would be stored near -16.99999 instead of -15, so the result must land exactly on
    // the day.
    const CDateTime end = (start + CSpan::Hours(119)) + CSpan::Hours(1);
    EXPECT_EQ(end.ToIsoString(), "1899-12-15T00:00:00");
    EXPECT_EQ(end, CDateTime::FromCivil(1899, 12, 15));
}

TEST(DateTime, RejectsImpossibleCivilDates) {
    EXPECT_FALSE(CDateTime::FromCivil(1999, 2, 29).IsValid());
    EXPECT_FALSE(CDateTime::FromCivil(99, 12, 31).IsValid());
    EXPECT_FALSE(CDateTime::FromCivil(10000, 1, 1).IsValid());
    EXPECT_FALSE(CDateTime::FromCivil(2000, 1, 1, 24).IsValid());
    CCivilDateTime c;
    // The value 0.0 alone would be the epoch; the status is what makes the conversion fail.
    EXPECT_FALSE(CDateTime(0.0, EDateStatus::Null).ToCivil(c));
    EXPECT_FALSE(CDateTime(1e300).ToCivil(c));
}

TEST(DateTime, IsoTextRoundTrip) {
    CDateTime t = CDateTime::FromCivil(2026, 3, 2, 8, 30, 0);
    EXPECT_EQ(t.ToIsoString(), "2026-03-02T08:30:00");
    CDateTime back;
    ASSERT_TRUE(CDateTime::FromIsoString("2026-03-02T08:30:00", back));
    EXPECT_EQ(back, t);
    ASSERT_TRUE(CDateTime::FromIsoString("2026-03-02", back));
    EXPECT_EQ(back, CDateTime::FromCivil(2026, 3, 2));
    // Digit counts and separators are strict: signs, blanks, a zone suffix, fractional seconds or
    // a missing seconds field are all refused, as is a well-formed year below 100.
    for (const char* bad :
         {"2026-02-30", "2026/03/02", "2026-03-02T25:00:00", "", "20260302", "2026-03-02T08:30:00Z",
          "+202-+3-+2T+0:+0:+0", "+202-+3-+2", " 026-03-02", "2026-03- 2", "2026-03-02T08:30:-1",
          "2026-03-02 08:30", "2026-03-02T08:60:00", "0099-12-31", "2026-00-10",
          "2026-03-02T8:30:00", "2026-03-02T08:30:00.5"}) {
        EXPECT_FALSE(CDateTime::FromIsoString(bad, back)) << bad;
    }
}

struct FormatCase {
    const char* pattern;
    const char* expected;
};

TEST(DateFormat, PatternsTheProgramShows) {
    // 2004-07-07 09:00, a Wednesday.
    const CDateTime t = CDateTime::FromCivil(2004, 7, 7, 9, 0, 0);
    // The # flag drops the leading zero, so month 07 prints as 7.
    const FormatCase cases[] = {
        {"%Y-%m-%d", "2004-07-07"},  {"%Y-%m-%d-%H", "2004-07-07-09"},
        {"%y年%#m月", "04年7月"},    {"%Y年%m月", "2004年07月"},
        {"%#d", "7"},                {"%#H", "9"},
        {"%#m月%#d日", "7月7日"},    {"100%%", "100%"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatDate(t, c.pattern), c.expected) << c.pattern;
    }
    EXPECT_EQ(FormatPicker(t, "yyyy-MM-dd"), "2004-07-07");
    EXPECT_EQ(FormatPicker(t, "yyyy-MM-dd:HH"), "2004-07-07:09");
    EXPECT_EQ(FormatDate(CDateTime(0, EDateStatus::Invalid), "%Y"), "");
}

TEST(DateFormat, ElapsedDaysOfASpan) {
    EXPECT_EQ(FormatSpan(CSpan(12.0), "%D"), "12");
    EXPECT_EQ(FormatSpan(CSpan(2.75), "%D"), "2");
    // Hours are what remains after the whole days: 1.5 days is 1 day and 12 hours.
    EXPECT_EQ(FormatSpan(CSpan(1.5), "%D天%H时"), "1天12时");
    // Days are cut toward zero; rounding down would give -4.
    EXPECT_EQ(FormatSpan(CSpan(-3.5), "%D"), "-3");
}

struct UnitCase {
    double days;
    ETimeUnit unit;
    long expected;
};

TEST(TimeUnit, WholeUnits) {
    // Units are also cut toward zero, but a value a hair below a whole unit counts as that unit:
    // 1/24 - 1e-9 days is 1 hour, while 2.99 days stays 2.
    const UnitCase cases[] = {
        {0.5, ETimeUnit::Hour, 12},        {8.0 / 24.0, ETimeUnit::Hour, 8},
        {-5.0 / 24.0, ETimeUnit::Hour, -5}, {1.0 / 24.0 - 1e-9, ETimeUnit::Hour, 1},
        {0.5, ETimeUnit::Day, 0},          {2.99, ETimeUnit::Day, 2},
        {-2.5, ETimeUnit::Day, -2},        {10.0, ETimeUnit::Day, 10},
        {30.0 / 24.0, ETimeUnit::Hour, 30},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WholeUnits(c.days, c.unit), c.expected) << c.days;
    }
}

TEST(TimeUnit, FinishShownOneUnitEarlier) {
    // A work that ends on Friday is held as Saturday 00:00 and shown as Friday.
    const CDateTime saturday = CDateTime::FromCivil(2026, 3, 7);
    EXPECT_EQ(FinishForDisplay(saturday, ETimeUnit::Day), CDateTime::FromCivil(2026, 3, 6));
    EXPECT_EQ(FinishForDisplay(saturday, ETimeUnit::Hour).ToIsoString(), "2026-03-06T23:00:00");
    EXPECT_EQ(FinishForStorage(CDateTime::FromCivil(2026, 3, 6), ETimeUnit::Day), saturday);
    // The no-date mark passes through unshifted; a day earlier would fall in year 99, outside the
    // valid range.
    EXPECT_TRUE(FinishForDisplay(CDateTime::NoDate(), ETimeUnit::Day).IsNoDate());
}

}  // namespace
}  // namespace tarnevo
