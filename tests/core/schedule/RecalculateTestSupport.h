#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../model/ModelTestSupport.h"
#include "base/DateTime.h"
#include "base/TimeUnit.h"

namespace tarnevo::test {

// A predecessor as a calculation test writes it.
struct Pred {
    std::string code;
    int32_t type = 0;
    double lag = 0.0;

    Pred(std::string c, int32_t t = 0, double l = 0.0) : code(std::move(c)), type(t), lag(l) {}
};

// A work to insert: code, duration in days, predecessors and any further setting.
struct WorkSpec {
    std::string code;
    double days = 1.0;
    std::vector<Pred> preds;
    std::function<void(CWork&)> tweak;

    WorkSpec(std::string c, double d = 1.0, std::vector<Pred> p = {},
             std::function<void(CWork&)> t = {})
        : code(std::move(c)), days(d), preds(std::move(p)), tweak(std::move(t)) {}
};

// Dates of January 2024 (the 1st is a Monday); 0 is 2023-12-31, -1 the 30th.
CDateTime Jan(int day, double hours = 0.0);

// Makes every Saturday and Sunday a rest day in both week rows.
void WeekdaysOnly(CCalendarData& calendar);

// A main project on a document with calendar "1" working Monday to Friday.
class CalcPlan : public ModelFixtureBase {
public:
    explicit CalcPlan(const CDateTime& start = Jan(1), ETimeUnit unit = ETimeUnit::Day);

    CCalendarData& Calendar() { return *main.calendars.Find("1"); }
    // Inserts the work through the model's operation (which recalculates).
    CWork& Add(const WorkSpec& item);
    CWork& Add(CBaseProject& network, const WorkSpec& item);
    CWork& Work(const std::string& code) { return *main.FindWork(code); }
};

// Compares dates to the second and names the value on failure.
void ExpectDate(const CDateTime& actual, const CDateTime& expected, const std::string& what);

}  // namespace tarnevo::test
