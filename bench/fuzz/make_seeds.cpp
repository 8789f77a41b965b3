// Writes small plans as the fuzzer's first corpus: an empty plan and one with works,
// relations of every type, two calendars and a nested sub-project.
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "document/Plan.h"
#include "document/PlanFile.h"
#include "model/ChildProject.h"
#include "model/MainProject.h"
#include "table/Code.h"
#include "table/Filter.h"

using namespace tarnevo;

// Binary mode keeps the written bytes unchanged on platforms that would translate line ends.
static void Save(CMainProject& project, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    CPlanFile().Write(out, project, EEditState::Select);
}

// The code is set before the insertion because the relations added later name their works by it.
static void AddWork(CBaseProject& net, const std::string& code) {
    std::unique_ptr<CWork> work = net.CreateWork();
    work->code = code;
    work->info.name = "工作" + code;
    net.InsertWork(work);
}

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    {
        CPlan empty;
        // A top-level plan is its own main project.
        empty.SetMainProject(&empty);
        empty.planInfo.startDate = CDateTime::FromCivil(2026, 3, 2);
        empty.calendars.CreateDefault(empty.planInfo.startDate, CSpan(0));
        Save(empty, dir + "/empty.pln");
    }
    CPlan plan;
    plan.SetMainProject(&plan);
    plan.planInfo.projectName = "办公楼";
    plan.planInfo.startDate = CDateTime::FromCivil(2026, 3, 2);
    // The start date is passed in here, so it has to be set first.
    plan.calendars.CreateDefault(plan.planInfo.startDate, CSpan(20));
    auto second = std::make_unique<CCalendarData>(ETimeUnit::Day, "2", "五天");
    second->SetWeekFlag(0, 0, 0);
    second->SetSpecialDay(CDateTime::FromCivil(2026, 5, 1), false);
    plan.calendars.Add(std::move(second));
    plan.codes = DefaultCodes();
    plan.filters = DefaultFilters();
    for (const char* code : {"1", "2", "3", "4"}) AddWork(plan, code);
    // The four relations form a diamond, 1 to 2 and 3 and both to 4, using types 0 to 3 once each
    // with positive, zero and negative lags.
    plan.AddRelation("1", "2", 0, CSpan(1));
    plan.AddRelation("1", "3", 3, CSpan(0));
    plan.AddRelation("2", "4", 1, CSpan(2));
    plan.AddRelation("3", "4", 2, CSpan(-1));
    std::unique_ptr<CWork> child = std::make_unique<CChildProject>();
    child->code = "5";
    // Taken before InsertWork is handed the pointer; the reference is to the object itself and is
    // used again after the insertion.
    CChildProject& sub = *child->AsChildProject();
    // The nested network points to the outer plan, not to itself.
    sub.network.SetMainProject(&plan);
    plan.InsertWork(child);
    // Codes 1 and 2 also exist in the outer plan, so the seed repeats codes across two levels.
    AddWork(sub.network, "1");
    AddWork(sub.network, "2");
    sub.network.AddRelation("1", "2", 0, CSpan(0));
    Save(plan, dir + "/plan.pln");
    return 0;
}
