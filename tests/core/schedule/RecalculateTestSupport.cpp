/*
 * Builds small schedules for the calculation tests and compares the dates they produce. A plan
 * starts from one default calendar with its weekends cleared, and each work goes in through the
 * model's own insert, so a test can read computed dates straight after adding.
 */
#include "RecalculateTestSupport.h"

#include <gtest/gtest.h>

namespace tarnevo::test {

CDateTime Jan(int day, double hours) {
    return CDateTime::FromLinear(static_cast<double>(DaysFromCivil(2024, 1, 1) + day - 1) +
                                 hours / 24.0);
}

void WeekdaysOnly(CCalendarData& calendar) {
    for (int row = 0; row < CCalendarData::kWeekRows; ++row) {
        calendar.SetWeekFlag(row, 0, 0);
        calendar.SetWeekFlag(row, 6, 0);
    }
}

CalcPlan::CalcPlan(const CDateTime& start, ETimeUnit unit) {
    main.planInfo.startDate = start;
    main.planInfo.timeUnit = unit;
    main.calendars.CreateDefault(start, CSpan());
    // Needs CreateDefault first, because Calendar() dereferences the result of finding "1".
    WeekdaysOnly(Calendar());
}

CWork& CalcPlan::Add(const WorkSpec& item) {
    return Add(main, item);
}

CWork& CalcPlan::Add(CBaseProject& network, const WorkSpec& item) {
    auto work = network.CreateWork();
    work->code = item.code;
    work->timeInfo.plannedDuration = CSpan(item.days);
    work->timeInfo.remainingDuration = CSpan(item.days);
    // Predecessors and the tweak go in before InsertWork, since that call recalculates with what
    // the work holds by then.
    for (const Pred& p : item.preds) work->predecessors.push_back(Pre(p.code, p.type, p.lag));
    if (item.tweak) item.tweak(*work);
    CWork* raw = work.get();
    EXPECT_TRUE(network.InsertWork(work)) << "inserting " << item.code;
    return *raw;
}

void ExpectDate(const CDateTime& actual, const CDateTime& expected, const std::string& what) {
    EXPECT_NEAR(actual.ToLinear(), expected.ToLinear(), 0.5 / 86400.0)
        << what << ": " << actual.ToIsoString() << " instead of " << expected.ToIsoString();
}

}  // namespace tarnevo::test
