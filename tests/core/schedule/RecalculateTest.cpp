/*
 * Checks the scheduling of small work networks: early and late dates, floats, critical flags,
 * levels and project finish. Works go in through CalcPlan::Add, after which the tests read
 * up-to-date results without a further call. A finish is the instant after the last working unit,
 * so five days from January 1st finish on the 6th at midnight. Lags and floats are calendar time,
 * while durations are working time.
 */
#include <gtest/gtest.h>

#include "RecalculateTestSupport.h"
#include "model/ChildProject.h"
#include "model/RelationType.h"
#include "schedule/PlacedDates.h"

namespace tarnevo::test {
namespace {

using namespace RelationType;

// What one work must show after scheduling. The floats are in days, so 11 hours is written 11.0 /
// 24.
struct Expect {
    std::string code;
    CDateTime es, ef, ls, lf;
    double tf, ff;
    int critical;
};

// One row of the table. `finish` belongs to the whole project, and `expect` may leave out works
// that add nothing to the case.
struct Case {
    const char* name;
    CDateTime start;
    std::vector<WorkSpec> works;
    CDateTime finish;
    std::vector<Expect> expect;
};

// Captures by value, since the function runs only when the work is added. The table uses kind 2
// for must start on, 4 for start no later than and 9 for as late as possible.
std::function<void(CWork&)> Constraint(int32_t kind, const CDateTime& date) {
    return [kind, date](CWork& w) {
        w.timeInfo.constraintKind = kind;
        w.timeInfo.constraintDate = date;
    };
}

// Monday-to-Friday calendar; January 2024 starts on a Monday (6th, 7th, 13th, 14th are off).
const std::vector<Case>& Cases() {
    // One case a block reads better than one value a line.
    // clang-format off
    static const std::vector<Case> cases = {
        {"one work of five days", Jan(1), {{"A", 5}}, Jan(6),
         {{"A", Jan(1), Jan(6), Jan(1), Jan(6), 0, 0, 1}}},
        {"FS over a weekend: Friday work, then a one-day work", Jan(5),
         {{"A", 1}, {"B", 1, {{"A"}}}}, Jan(9),
         {{"A", Jan(5), Jan(6), Jan(5), Jan(6), 0, 0, 1},
          {"B", Jan(6), Jan(9), Jan(6), Jan(9), 0, 0, 1}}},
        {"SS with a lag of two calendar days", Jan(1), {{"A", 5}, {"B", 5, {{"A", SS, 2}}}},
         Jan(10),
         {{"A", Jan(1), Jan(6), Jan(1), Jan(6), 0, 0, 1},
          {"B", Jan(3), Jan(10), Jan(3), Jan(10), 0, 0, 1}}},
        {"FF with a lag beside a longer FS predecessor", Jan(1),
         {{"A", 3}, {"C", 5}, {"B", 2, {{"A", FF, 6.25}, {"C", FS, 2}}}}, Jan(10, 6),
         {{"A", Jan(1), Jan(4), Jan(1), Jan(4), 0, 0, 1},
          {"C", Jan(1), Jan(6), Jan(1), Jan(6), 0, 0, 1},
          // ES from the FS predecessor, EF from the FF one: EF - ES exceeds the duration.
          {"B", Jan(8), Jan(10, 6), Jan(8), Jan(10, 6), 0, 0, 1}}},
        {"must start on, earlier than the predecessor allows", Jan(1),
         {{"A", 5}, {"B", 2, {{"A"}}, Constraint(2, Jan(3))}}, Jan(10),
         {{"A", Jan(1), Jan(6), Jan(1), Jan(6), 0, 0, 1},
          {"B", Jan(6), Jan(10), Jan(6), Jan(10), 0, 0, 1}}},
        {"must start on, later than the predecessor allows", Jan(1),
         {{"A", 5}, {"B", 2, {{"A"}}, Constraint(2, Jan(10))}}, Jan(12),
         {{"A", Jan(1), Jan(6), Jan(3), Jan(10), 4, 4, 0},
          {"B", Jan(10), Jan(12), Jan(10), Jan(12), 0, 0, 1}}},
        {"start no later than, inside the float", Jan(1),
         {{"A", 5}, {"B", 2, {}, Constraint(4, Jan(2))}}, Jan(6),
         {{"B", Jan(1), Jan(3), Jan(2), Jan(6), 3, 3, 0}}},
        {"start no later than, before the early start", Jan(1),
         {{"A", 5}, {"B", 2, {}, Constraint(4, Jan(-1))}}, Jan(6),
         {{"B", Jan(1), Jan(3), Jan(4), Jan(6), 3, 3, 0}}},
        {"as late as possible moves the work and frees its predecessor", Jan(1),
         {{"A", 1}, {"B", 1, {{"A"}}, Constraint(9, CDateTime::NoDate())}, {"C", 5}}, Jan(6),
         {{"A", Jan(1), Jan(2), Jan(4), Jan(5), 3, 3, 0},
          {"B", Jan(5), Jan(6), Jan(5), Jan(6), 3, 3, 0}}},
        {"a finished work takes its actual duration", Jan(1),
         {{"A", 5, {},
           [](CWork& w) {
               w.timeInfo.started = w.timeInfo.finished = 1;
               w.timeInfo.actualStart = Jan(1);
               // The actual two days replace the planned five: A finishes on January 3rd, and B
               // can start there.
               w.timeInfo.actualDuration = CSpan(2);
           }},
          {"B", 1, {{"A"}}}},
         Jan(4),
         {{"A", Jan(1), Jan(3), Jan(1), Jan(3), 0, 0, 1},
          {"B", Jan(3), Jan(4), Jan(3), Jan(4), 0, 0, 1}}},
        {"a started work cannot begin before its actual start", Jan(1),
         {{"A", 2, {},
           [](CWork& w) {
               w.timeInfo.started = 1;
               // The plan starts on the 1st, but the two days are counted from here, giving a
               // finish on the 5th.
               w.timeInfo.actualStart = Jan(3);
           }}},
         Jan(5), {{"A", Jan(3), Jan(5), Jan(3), Jan(5), 0, 0, 1}}},
        {"total float of 11 hours is critical", Jan(1),
         {{"Y", 1}, {"Z", 1, {{"Y", FS, 11.0 / 24}}}, {"A", 2}}, Jan(3, 11),
         {{"A", Jan(1), Jan(3), Jan(1), Jan(3, 11), 11.0 / 24, 11.0 / 24, 1}}},
        {"total float of 12 hours is not", Jan(1),
         {{"Y", 1}, {"Z", 1, {{"Y", FS, 0.5}}}, {"A", 2}}, Jan(3, 12),
         {{"A", Jan(1), Jan(3), Jan(1), Jan(3, 12), 0.5, 0.5, 0}}},
        {"a calendar code without a calendar uses calendar 1", Jan(1),
         {{"A", 6, {}, [](CWork& w) { w.calendarCode = "9"; }}}, Jan(9),
         {{"A", Jan(1), Jan(9), Jan(1), Jan(9), 0, 0, 1}}},
    };
    // clang-format on
    return cases;
}

TEST(Recalculate, EdgeCases) {
    for (const Case& c : Cases()) {
        // Adds the case name to every failure in this pass of the loop, as all cases share the
        // same checks.
        SCOPED_TRACE(c.name);
        CalcPlan plan(c.start);
        // The table lists each predecessor before the work that names it, and the works are added
        // in that order.
        for (const WorkSpec& item : c.works) plan.Add(item);
        ExpectDate(plan.main.planInfo.finishDate, c.finish, "project finish");
        for (const Expect& e : c.expect) {
            const CTimeInfo& t = plan.Work(e.code).timeInfo;
            // An early start may fall on a rest day: after a Friday's work B starts on Saturday
            // the 6th, though its one day is worked on Monday and it finishes on the 9th.
            ExpectDate(t.earlyStart, e.es, e.code + " ES");
            // With a finish-to-finish lag the finish comes from the predecessor's: January 4th
            // plus 6.25 calendar days is the 10th at 06:00.
            ExpectDate(t.earlyFinish, e.ef, e.code + " EF");
            // Late starts are counted back in working days: five back from Wednesday the 10th is
            // Wednesday the 3rd, as the weekend between does not count.
            ExpectDate(t.lateStart, e.ls, e.code + " LS");
            ExpectDate(t.lateFinish, e.lf, e.code + " LF");
            // Total float is the calendar time from early to late finish: the 6th to the 10th
            // gives 4, though the start can move only from the 1st to the 3rd. The work placed as
            // late as possible is the exception, keeping a float of 3 with equal dates.
            EXPECT_NEAR(t.totalFloat.days, e.tf, 1e-9) << e.code << " TF";
            EXPECT_NEAR(t.freeFloat.days, e.ff, 1e-9) << e.code << " FF";
            // Critical follows the float, not equal dates. In these day plans 11 hours of float
            // still count as critical and 12 hours do not.
            EXPECT_EQ(plan.Work(e.code).critical, e.critical) << e.code << " critical";
        }
    }
}

TEST(Recalculate, EmptyPlanFinishesAtItsStart) {
    CalcPlan plan(Jan(3));
    // A leftover value, so the zero expected below can come only from the recalculation.
    plan.main.levelCount = 7;
    // No work is added here, so the recalculation has to be called directly.
    plan.main.Recalculate();
    ExpectDate(plan.main.planInfo.finishDate, Jan(3), "finish");
    EXPECT_EQ(plan.main.planInfo.duration.days, 0.0);
    EXPECT_EQ(plan.main.levelCount, 0);
}

TEST(Recalculate, EveryCalendarGetsThePlanRange) {
    CalcPlan plan;
    // No work uses calendar "2", yet it must get the plan range as well.
    plan.main.calendars.Add(std::make_unique<CCalendarData>(ETimeUnit::Day, "2", "夜班"));
    plan.Add({"A", 5});
    for (const auto& [code, calendar] : plan.main.calendars.Calendars()) {
        ExpectDate(calendar->planStart, Jan(1), code + " plan start");
        // The plan runs from January 1st to the 6th, so the span is 5 days.
        EXPECT_EQ(calendar->planSpan.days, 5.0) << code;
    }
    EXPECT_EQ(plan.main.planInfo.duration.days, 5.0);
}

TEST(Recalculate, HourPlanMovesThroughWorkingHours) {
    // Working hours 8-12 and 13-17; the calendars still count days until the plan's unit
    // reaches them.
    CalcPlan plan(Jan(1), ETimeUnit::Hour);
    // Eight working hours a day, with hour 12 as a gap that walks in both directions must cross.
    for (int h = 0; h < 24; ++h)
        plan.Calendar().SetHourFlag(h, (h >= 8 && h < 12) || (h >= 13 && h < 17) ? 1 : 0);
    // Durations are in days even in an hour plan, so five hours is 5.0 / 24.
    plan.Add({"A", 5.0 / 24});
    plan.Add({"B", 4.0 / 24, {{"A"}}});
    plan.Add({"C", 2.0 / 24});
    EXPECT_EQ(plan.main.calendars.Unit(), ETimeUnit::Hour);
    // A works hours 8 to 11 and 13, and ends at 14:00. B works 14, 15 and 16, then hour 8 of the
    // next day, and ends at 09:00.
    ExpectDate(plan.main.planInfo.finishDate, Jan(2, 9), "finish");
    const CTimeInfo& a = plan.Work("A").timeInfo;
    const CTimeInfo& b = plan.Work("B").timeInfo;
    const CTimeInfo& c = plan.Work("C").timeInfo;
    ExpectDate(a.earlyFinish, Jan(1, 14), "A EF");
    ExpectDate(b.earlyStart, Jan(1, 14), "B ES");
    ExpectDate(b.earlyFinish, Jan(2, 9), "B EF");
    // Backwards over the lunch hour and the night, not into them.
    ExpectDate(b.lateStart, Jan(1, 14), "B LS");
    // Five hours back from 14:00 begin at 08:00, but the expected late start is the plan start at
    // midnight, as the hours between are rest.
    ExpectDate(a.lateStart, Jan(1), "A LS");
    // Two hours back from 09:00 on the 2nd are hour 8 of that day and hour 16 of the day before.
    ExpectDate(c.lateStart, Jan(1, 16), "C LS");
    // C finishes early at 10:00 on the 1st and late at 09:00 on the 2nd: 23 hours by the clock,
    // nights included.
    EXPECT_NEAR(c.totalFloat.days, 23.0 / 24, 1e-9);
    EXPECT_EQ(plan.Work("C").critical, 0);
    EXPECT_EQ(plan.Work("B").critical, 1);
}

TEST(Recalculate, HourPlanCriticalBelowHalfAnHour) {
    // Y, the lag and Z take two hours plus the lag, and A takes two hours, so A's float equals the
    // lag. 29 minutes are critical and 30 are not.
    for (const auto& [lagMinutes, critical] : {std::pair{29, 1}, std::pair{30, 0}}) {
        CalcPlan plan(Jan(1), ETimeUnit::Hour);
        plan.Add({"Y", 1.0 / 24});
        plan.Add({"Z", 1.0 / 24, {{"Y", FS, lagMinutes / 1440.0}}});
        plan.Add({"A", 2.0 / 24});
        EXPECT_EQ(plan.Work("A").critical, critical) << lagMinutes << " minutes";
    }
}

TEST(Recalculate, AuxiliaryWorkSpansFromPredecessorFinishToSuccessorStart) {
    CalcPlan plan;
    plan.Add({"A", 2});
    // The duration of 3 given here does not count: the dates of an auxiliary work come from its
    // neighbours.
    plan.Add({"X", 3, {{"A"}}, [](CWork& w) { w.workType = WorkType::Auxiliary; }});
    // Pinning B to Monday the 8th opens a gap after A, which finishes on the 3rd, and X has to
    // fill it.
    plan.Add({"B", 1, {{"X"}}, Constraint(2, Jan(8))});
    const CWork& x = plan.Work("X");
    ExpectDate(x.timeInfo.earlyStart, Jan(3), "X ES (Wednesday)");
    ExpectDate(x.timeInfo.earlyFinish, Jan(8), "X EF (Monday)");
    ExpectDate(x.timeInfo.lateStart, Jan(3), "X LS");
    ExpectDate(x.timeInfo.lateFinish, Jan(8), "X LF");
    // Calendar days from the 3rd to the 8th, weekend included. All three durations get this value.
    EXPECT_EQ(x.timeInfo.plannedDuration.days, 5.0);
    EXPECT_EQ(x.timeInfo.remainingDuration.days, 5.0);
    EXPECT_EQ(x.timeInfo.actualDuration.days, 5.0);
    // A link takes no level of its own: B follows A in the next column, not in A's.
    EXPECT_EQ(x.timeInfo.logicLength, 0);
    EXPECT_EQ(x.timeInfo.logicStart, 1);
    EXPECT_EQ(plan.Work("B").timeInfo.logicStart, 1);
    EXPECT_EQ(plan.main.levelCount, 2);
}

TEST(Recalculate, LevelsFollowRelationTypesAndLags) {
    CalcPlan plan;
    plan.Add({"A", 1});
    struct Row {
        const char* code;
        Pred pred;
        int start;
    };
    // A takes level 0 to 1. FS starts from A's end and SS from its start, and a lag adds one
    // level. FF and SF set the end instead: F ends at 1 + 1 = 2 and so starts at 1, G ends at 0 +
    // 1 = 1 and starts at 0.
    const Row rows[] = {{"B", {"A", FS, 0}, 1}, {"C", {"A", FS, 1}, 2}, {"D", {"A", SS, 0}, 0},
                        {"E", {"A", SS, 1}, 1}, {"F", {"A", FF, 1}, 1}, {"G", {"A", SF, 1}, 0}};
    for (const Row& row : rows) plan.Add({row.code, 1, {row.pred}});
    for (const Row& row : rows) {
        EXPECT_EQ(plan.Work(row.code).timeInfo.logicStart, row.start) << row.code;
        EXPECT_EQ(plan.Work(row.code).timeInfo.logicEnd, row.start + 1) << row.code;
    }
    // C reaches furthest, from level 2 to 3, and so sets the count.
    EXPECT_EQ(plan.main.levelCount, 3);
}

// Being both a plan and a test fixture, it gives each test a fresh plan whose members can be used
// directly.
class SubProjectPlan : public CalcPlan, public ::testing::Test {
protected:
    // P (2 days) -> S (sub-project holding one work of `innerDays`) -> Q (1 day).
    CChildProject& Build(double innerDays, std::function<void(CWork&)> tweak = {}) {
        Add({"P", 2});
        std::unique_ptr<CWork> owned = std::make_unique<CChildProject>();
        owned->code = "S";
        owned->predecessors.push_back(Pre("P"));
        if (tweak) tweak(*owned);
        // This reference is used after Build has returned, so it relies on InsertWork taking the
        // object over from `owned`.
        CChildProject& child = *owned->AsChildProject();
        // The inner network gets its calendars, document and main project first, so that whatever
        // the insertion sets off finds it complete.
        child.network.calendars = main.calendars;
        child.network.SetDocument(&doc);
        child.network.SetMainProject(&main);
        EXPECT_TRUE(main.InsertWork(owned));
        Add(child.network, {"X", innerDays});
        // Q is added last because it names S as predecessor. The tests read dates right after
        // this, so adding it must bring the whole plan up to date, X included.
        Add({"Q", 1, {{"S"}}});
        return child;
    }
};

TEST_F(SubProjectPlan, DatesComeFromTheInnerNetwork) {
    CChildProject& s = Build(4);
    // Wednesday + four working days ends on Tuesday: six calendar days.
    ExpectDate(s.timeInfo.earlyStart, Jan(3), "S ES");
    ExpectDate(s.timeInfo.earlyFinish, Jan(9), "S EF");
    EXPECT_EQ(s.timeInfo.plannedDuration.days, 6.0);
    ExpectDate(s.network.planInfo.startDate, Jan(3), "inner start");
    ExpectDate(Work("Q").timeInfo.earlyStart, Jan(9), "Q ES");
    ExpectDate(s.timeInfo.lateFinish, Jan(9), "S LF");
    ExpectDate(s.timeInfo.lateStart, Jan(3), "S LS from the inner network");
    EXPECT_EQ(s.critical, 1);
    // S starts at level 1, after P, and spans one level either side of its inner work: 1 to 2, 2
    // to 3, 3 to 4.
    EXPECT_EQ(s.timeInfo.logicStart, 1);
    EXPECT_EQ(s.timeInfo.logicEnd, 4);  // the inner work takes level 2..3
    EXPECT_EQ(Work("Q").timeInfo.logicStart, 4);
}

TEST_F(SubProjectPlan, ConstrainedSubProjectEndsWithItsInnerNetworkEveryTime) {
    CChildProject& s = Build(4, Constraint(2, Jan(3)));
    // Repeated runs must not feed on their own results. The six calendar days of S, taken as six
    // working days, would move its finish from the 9th to the 11th.
    for (int run = 0; run < 3; ++run) main.Recalculate();
    const CPlacedDates placed = GetPlacedDates(s);
    ExpectDate(placed.start, Jan(3), "placed start");
    ExpectDate(placed.finish, Jan(9), "placed finish, a calendar span on");
    ExpectDate(s.timeInfo.earlyFinish, Jan(9), "S EF");
    ExpectDate(Work("Q").timeInfo.earlyStart, Jan(9), "Q ES");
}

TEST_F(SubProjectPlan, NonCriticalSubProjectLosesAStaleFlag) {
    CChildProject& s = Build(1);
    // L runs to January 13th while P, S and Q end on the 5th, which gives S plenty of float.
    Add({"L", 10});
    // Sets the flag by hand, so the run has to clear it and not just leave it unset.
    s.critical = 1;
    main.Recalculate();
    EXPECT_GT(s.timeInfo.totalFloat.days, 0.5);
    EXPECT_EQ(s.critical, 0);
}

TEST(Recalculate, EditingOperationsRecalculate) {
    CalcPlan plan;
    plan.Add({"A", 2});
    plan.Add({"B", 1});
    ASSERT_TRUE(plan.main.AddRelation("A", "B", FS, CSpan()));
    // A takes two days from the 1st, so the new relation moves B to the 3rd without a separate
    // recalculation.
    ExpectDate(plan.Work("B").timeInfo.earlyStart, Jan(3), "B ES after AddRelation");
    plan.main.DeleteRelation("A", "B", true);
    ExpectDate(plan.Work("B").timeInfo.earlyStart, Jan(1), "B ES after DeleteRelation");
    // Free again, B finishes on the 2nd and the plan on the 3rd. A whole day of float is not
    // critical.
    EXPECT_EQ(plan.Work("B").critical, 0);
}

}  // namespace
}  // namespace tarnevo::test
