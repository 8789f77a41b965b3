/*
 * Checks the JSON form of a plan in both directions: what the reader accepts, the exact message
 * for what it refuses, and that exported text reads back to the same plan. The Import and Export
 * helpers wrap the reader and the writer, and WithWorks builds small plans around the part under
 * test. Round trips compare the second export with the first, because an export also holds
 * computed fields and defaults that the input may omit. The writer is held to the reader's rules,
 * so damaged plans must be refused with the place named. Further tests cover the nesting limit,
 * the defaults and the sample plan.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "../model/ModelTestSupport.h"
#include "document/PlanFile.h"
#include "io/PlanJsonReader.h"
#include "io/PlanJsonWriter.h"
#include "model/ChildProject.h"
#include "model/RelationType.h"

namespace tarnevo {
namespace {

using Json = nlohmann::ordered_json;

// Handed to the reader as the current day. A plan that gives no start date begins here, so results
// do not depend on the clock.
const CDateTime kToday = CDateTime::FromCivil(2026, 1, 5);

// A small day plan that touches every member of the form.
const char* kPlan = R"({
  "format": "tarnevo-plan", "version": 1,
  "project": { "name": "办公楼", "start": "2026-03-02T00:00:00", "timeUnit": "day",
               "contractor": "一建", "designer": "设计院", "owner": "业主", "supervisor": "监理",
               "briefInfo": "五层框架" },
  "calendars": [
    { "code": "1", "name": "默认工程日历", "week": [[1,1,1,1,1,1,1],[1,1,1,1,1,1,1]],
      "hours": [1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1], "specialDays": [] },
    { "code": "2", "name": "五天工作制", "week": [[0,1,1,1,1,1,0],[0,1,1,1,1,1,0]],
      "specialDays": [ { "date": "2026-04-06T00:00:00", "working": 0 } ] } ],
  "works": [
    { "code": "1", "name": "基础开挖", "plannedDuration": 5, "calendar": "2",
      "started": 1, "actualStart": "2026-03-02T00:00:00", "remainingDuration": 2,
      "percentComplete": 60, "codeValues": { "班组": "杂工班组" } },
    { "code": "2", "name": "垫层", "plannedDuration": 2 },
    { "code": "3", "name": "基础钢筋", "plannedDuration": 6, "constraintKind": 6,
      "constraintDate": "2026-03-12T00:00:00" },
    { "code": "4", "name": "验收", "type": 2, "plannedDuration": 0 },
    { "code": "5", "name": "辅助", "type": 1, "plannedDuration": 0 },
    { "code": "10", "name": "主体", "plannedDuration": 20, "subproject": { "expanded": 1,
        "works": [ { "code": "1", "name": "一层", "plannedDuration": 8 },
                   { "code": "2", "name": "二层", "plannedDuration": 7 } ],
        "relations": [ { "pred": "1", "succ": "2", "type": "SS", "lag": 3 } ] } } ],
  "relations": [
    { "pred": "1", "succ": "2", "type": "FS", "lag": 0 },
    { "pred": "2", "succ": "3", "type": "SS", "lag": 1 },
    { "pred": "3", "succ": "4", "type": "FF", "lag": 0.5 },
    { "pred": "1", "succ": "5", "type": "SF", "lag": -1 },
    { "pred": "4", "succ": "10" } ]
})";

// Reads a plan that is expected to be valid. gtest's ASSERT macros cannot be used in a function
// that returns a value, so a failure is only recorded here and callers must check the pointer
// before they use it.
std::unique_ptr<CMainProject> Import(const std::string& text) {
    CPlanJsonResult result = CPlanJsonReader(kToday).Read(text);
    EXPECT_TRUE(result.Ok()) << result.error;
    return std::move(result.project);
}

// A refused export is recorded as a failure with its message, but the text is still returned and
// the calling test goes on.
std::string Export(const CMainProject& project) {
    CPlanJsonText json = CPlanJsonWriter().Write(project);
    EXPECT_TRUE(json.Ok()) << json.error;
    return json.text;
}

TEST(PlanJson, ImportExportImportGivesTheSamePlan) {
    auto first = Import(kPlan);
    ASSERT_TRUE(first);
    const std::string exported = Export(*first);
    auto second = Import(exported);
    ASSERT_TRUE(second);
    // Equal text shows that nothing the form carries is lost. The snapshot and the invariant check
    // then look at the model itself, where faults could hide that the text does not show.
    EXPECT_EQ(Export(*second), exported);
    EXPECT_EQ(test::Snapshot(*second), test::Snapshot(*first));
    EXPECT_EQ(test::BrokenInvariant(*second), "");
    // The imported plan is wired like a loaded one: no document, itself as main project.
    EXPECT_EQ(second->document, nullptr);
    EXPECT_EQ(second->mainProject, second.get());
    const CChildProject* sub = second->FindWork("10")->AsChildProject();
    ASSERT_NE(sub, nullptr);
    // A nested network points to the outermost plan as its main project, not to itself or to the
    // work that holds it.
    EXPECT_EQ(sub->network.mainProject, second.get());
    EXPECT_EQ(sub->expanded, 1);
}

// Builds the same plan a second time, one model operation after another, and compares the
// schedules. This ties the reader to the results of InsertWork and AddRelation without writing
// expected dates into the test.
TEST(PlanJson, ImportGivesWhatTheModelOperationsGive) {
    // The plan without its sub-project, built both ways.
    Json plan = Json::parse(kPlan);
    // Index 5 is work 10, which holds the sub-project, and index 4 is the relation 4→10. Both have
    // to go, since a relation to a work that does not exist is refused.
    plan["works"].erase(5);
    plan["relations"].erase(4);
    auto imported = Import(plan.dump());
    ASSERT_TRUE(imported);
    test::ModelFixtureBase fixture;
    CMainProject& main = fixture.main;
    main.InitNewProject(imported->planInfo.startDate);
    // The calendars come before the works: work 1 names calendar 2, which a new plan would not
    // have with these rest days.
    main.calendars = imported->calendars;
    // The model's own road, one operation after another, from the imported inputs.
    for (const auto& [code, work] : imported->workMap) {
        auto copy = main.CreateWork();
        copy->CopyFrom(*work);
        // The copy must belong to the plan being built and start without relations. Entries kept
        // from the imported work would be there before AddRelation gets to them.
        copy->project = &main;
        copy->predecessors.clear();
        copy->successors.clear();
        ASSERT_TRUE(main.InsertWork(copy)) << code;
    }
    // This needs a loop of its own, because both ends of a relation must already be in the
    // network. Walking only the successors adds each relation once; walking the predecessors as
    // well would add it again and be refused.
    for (const auto& [code, work] : imported->workMap)
        for (const auto& entry : work->successors)
            ASSERT_TRUE(main.AddRelation(code, entry->code, entry->relationType, entry->lag));
    // The model reports refusals as messages to the user, so an empty list confirms that no step
    // was turned down.
    EXPECT_TRUE(fixture.doc.ui.Texts().empty());
    for (const auto& [code, work] : imported->workMap) {
        const CWork& built = *main.FindWork(code);
        const CTimeInfo& a = built.timeInfo;
        const CTimeInfo& b = work->timeInfo;
        // Dates, floats and durations; the logic levels of the arrow diagram are not the
        // subject here.
        EXPECT_EQ(a.earlyStart, b.earlyStart) << code;
        EXPECT_EQ(a.earlyFinish, b.earlyFinish) << code;
        EXPECT_EQ(a.lateStart, b.lateStart) << code;
        EXPECT_EQ(a.lateFinish, b.lateFinish) << code;
        EXPECT_EQ(a.totalFloat, b.totalFloat) << code;
        EXPECT_EQ(a.freeFloat, b.freeFloat) << code;
        EXPECT_EQ(a.plannedDuration, b.plannedDuration) << code;
        EXPECT_EQ(built.critical, work->critical) << code;
    }
    // The finish of the whole plan is derived from its works, so it has to agree as well.
    EXPECT_EQ(main.planInfo.finishDate, imported->planInfo.finishDate);
}

TEST(PlanJson, ExportCarriesComputedFieldsAndDefaults) {
    auto project = Import(kPlan);
    ASSERT_TRUE(project);
    // The export is parsed again so that members can be checked by name, independent of layout and
    // spacing.
    const Json json = Json::parse(Export(*project));
    EXPECT_EQ(json["project"]["name"], "办公楼");
    EXPECT_EQ(json["project"]["start"], "2026-03-02T00:00:00");
    EXPECT_TRUE(json["project"]["finish"].is_string());
    EXPECT_TRUE(json["project"]["duration"].is_number());
    const Json& first = json["works"][0];
    EXPECT_EQ(first["code"], "1");
    EXPECT_EQ(first["codeValues"]["班组"], "杂工班组");
    // Work 1 gives no constraint date. The export writes null for it instead of leaving the member
    // out.
    EXPECT_EQ(first["constraintDate"], nullptr);
    for (const char* member : {"earlyStart", "earlyFinish", "lateStart", "lateFinish",
                               "totalFloat", "freeFloat", "critical", "logicStart", "logicEnd"})
        EXPECT_TRUE(first.contains(member)) << member;
    // Work 2 gave only its duration: the rest are new-work defaults.
    const Json& second = json["works"][1];
    EXPECT_EQ(second["calendar"], "1");
    // The remaining duration follows the planned 2 days given in the input, not the default length
    // of a new work.
    EXPECT_EQ(second["remainingDuration"], 2.0);
    EXPECT_EQ(second["subproject"], nullptr);
    // A finish is the exclusive boundary: two days from the start of its day.
    const std::string start = second["earlyStart"];
    CDateTime es;
    ASSERT_TRUE(CDateTime::FromIsoString(start, es));
    // Adding plain days is right only because work 2 uses calendar 1, where every day and hour is
    // working time. On calendar 2 a weekend could fall in between.
    EXPECT_EQ(second["earlyFinish"], (es + CSpan(2)).ToIsoString());
    // Only the relations of the top level are counted here; the one between the works of the
    // sub-project stays inside work 10.
    EXPECT_EQ(json["relations"].size(), 5u);
    EXPECT_EQ(json["works"][5]["subproject"]["relations"][0]["type"], "SS");
    EXPECT_EQ(project->barPrint.title.mainTitle, "办公楼");
}

// Durations are in days even in an hour plan: 0.3333 is 8/24 and 0.20833 is 5/24. The calendar
// works from 8 to 12 and from 13 to 17, Monday to Friday, so the first work fills Monday. The
// second uses four hours on Tuesday morning and one after the break, which gives 14:00.
TEST(PlanJson, HourPlanKeepsHoursAsFractionsOfDays) {
    auto project = Import(R"({"format":"tarnevo-plan","version":1,
        "project":{"start":"2026-03-02T00:00:00","timeUnit":"hour"},
        "calendars":[{"code":"1","name":"白班","week":[[0,1,1,1,1,1,0],[0,1,1,1,1,1,0]],
          "hours":[0,0,0,0,0,0,0,0,1,1,1,1,0,1,1,1,1,0,0,0,0,0,0,0]}],
        "works":[{"code":"1","plannedDuration":0.3333333333333333},
                 {"code":"2","plannedDuration":0.20833333333333334}],
        "relations":[{"pred":"1","succ":"2"}]})");
    ASSERT_TRUE(project);
    EXPECT_EQ(project->planInfo.timeUnit, ETimeUnit::Hour);
    EXPECT_EQ(project->calendars.Unit(), ETimeUnit::Hour);
    const std::string text = Export(*project);
    // Searches the raw text, because after parsing a shortened or rounded number could no longer
    // be told from the full one by its digits.
    EXPECT_NE(text.find("\"plannedDuration\": 0.3333333333333333"), std::string::npos);
    const Json json = Json::parse(text);
    // Eight working hours from the start of Monday end at 17:00; five more end on Tuesday at
    // 14:00.
    EXPECT_EQ(json["works"][0]["earlyStart"], "2026-03-02T00:00:00");
    // The start stays at midnight as the project gives it, while the finish falls at the end of
    // the last working hour.
    EXPECT_EQ(json["works"][0]["earlyFinish"], "2026-03-02T17:00:00");
    EXPECT_EQ(json["works"][1]["earlyFinish"], "2026-03-03T14:00:00");
    EXPECT_EQ(json["project"]["timeUnit"], "hour");
}

// Builds a plan from ready JSON arrays. The text is pasted in without escaping or checking, so
// callers can pass wrong members on purpose. The fixed start date keeps kToday out of these plans.
std::string WithWorks(const std::string& works, const std::string& relations = "[]") {
    return R"({"format":"tarnevo-plan","version":1,"project":{"start":"2026-03-02T00:00:00"},"works":)" +
           works + R"(,"relations":)" + relations + "}";
}

TEST(PlanJson, BadInputIsRefusedNamingThePlace) {
    // Two works without a relation, so that the relation under test is the only possible cause of
    // the refusal.
    const std::string two = R"([{"code":"1"},{"code":"2"}])";
    // Work 2 is a sub-project here, which restricts the types of relation it may have with other
    // works.
    const std::string sub =
        R"([{"code":"1"},{"code":"2","subproject":{"works":[{"code":"1"}]}}])";
    struct Case {
        std::string json;
        std::string message;
    };
    // Messages name the work, calendar or relation and its path; a loop names a work on it
    // instead. Some numbers test narrowing: 4294967297 is 2^32 + 1 and would become a valid 1 if
    // cut to 32 bits. Others test depth: the text before the brackets has 41 characters and the
    // outer object is level 1, so the 512th bracket opens level 513 at column 41 + 512 = 553. With
    // 511 brackets the depth is allowed and only the unknown member is refused.
    const Case cases[] = {
        {R"({"format":"tarnevo-plan",)", "JSON 语法错误（第1行第26列）。"},
        {"[1]", "JSON：应为对象。"},
        {R"({"format":"other","version":1})", "format：应为“tarnevo-plan”。"},
        {R"({"format":"tarnevo-plan","version":2})", "version：不支持的版本，只能读取版本 1。"},
        {R"({"format":"tarnevo-plan","version":1,"colour":1})", "colour：未知的成员。"},
        {R"({"format":"tarnevo-plan","version":1,"project":{"timeUnit":"week"}})",
         "project.timeUnit：应为“day”或“hour”。"},
        {WithWorks(R"([{"code":"1","plannedDuration":"5"}])"),
         "工作“1”（works[0].plannedDuration）：应为数字（天数）。"},
        {WithWorks(R"([{"code":"1","plannedDuraton":5}])"),
         "工作“1”（works[0].plannedDuraton）：未知的成员。"},
        {WithWorks(R"([{"code":"12","plannedDuration":-1}])"),
         "工作“12”（works[0]）的计划持续时间不能为负数。"},
        {WithWorks(R"([{"code":"3","plannedDuration":5,"remainingDuration":6}])"),
         "工作“3”（works[0]）的剩余时间不能大于计划持续时间。"},
        {WithWorks(R"([{"code":"1","plannedDuration":1e300}])"),
         "工作“1”（works[0].plannedDuration）：数值超出范围。"},
        {WithWorks(R"([{"code":"1","type":3}])"), "工作“1”（works[0].type）：应为0到2之间的整数。"},
        {WithWorks(R"([{"code":"1","actualStart":"2026-02-30T00:00:00"}])"),
         "工作“1”（works[0].actualStart）：应为日期（YYYY-MM-DDTHH:MM:SS）或 null。"},
        {WithWorks(R"([{"code":"1","calendar":"9"}])"),
         "工作“1”（works[0].calendar）：日历“9”不存在。"},
        {WithWorks(R"([{"code":"1","codeValues":{"班组":"厨师"}}])"),
         "工作“1”（works[0].codeValues）：分类码“班组”没有值“厨师”。"},
        {WithWorks(R"([{"code":"1"},{"code":"1"}])"),
         "工作“1”（works[1]）的代码与 works[0] 重复。"},
        {WithWorks(R"([{"code":""}])"), "works[0].code：工作代码不能为空。"},
        {WithWorks(two, R"([{"pred":"1","succ":"2","type":"XY"}])"),
         "第1个关系（relations[0].type）：未知的关系类型“XY”，应为 FS、FF、SF 或 SS。"},
        {WithWorks(two, R"([{"pred":"1","succ":"7"}])"),
         "第1个关系（relations[0].succ）：工作“7”不存在。"},
        {WithWorks(two, R"([{"pred":"1","succ":"2"},{"pred":"1","succ":"2","type":"SS"}])"),
         "第2个关系（relations[1]，“1”→“2”）：两工作之间的关系已经存在！"},
        {WithWorks(two, R"([{"pred":"2","succ":"2"}])"),
         "第1个关系（relations[0]，“2”→“2”）：新加入的2与2之间的关系不合法！"},
        {WithWorks(two, R"([{"pred":"1","succ":"2"},{"pred":"2","succ":"1"}])"),
         "relations：形成了回路！工作“2”在回路上。"},
        {WithWorks(sub, R"([{"pred":"1","succ":"2","type":"FF"}])"),
         "第1个关系（relations[0]，“1”→“2”）：作为子工程的工作与其它工作之间不能有SF，FF类型的"
         "紧前关系！新加入的1与2之间的关系不合法！"},
        {WithWorks(R"([{"code":"1","subproject":{"works":[]}}])"),
         "works[0].subproject：子工程中至少要有一项工作。"},
        {WithWorks(R"([{"code":"1","subproject":{"works":[{"code":"1","plannedDuration":-2}]}}])"),
         "工作“1”（works[0].subproject.works[0]）的计划持续时间不能为负数。"},
        {R"({"format":"tarnevo-plan","version":1,"calendars":[{"code":"2"}]})",
         "calendars：缺少默认日历“1”。"},
        {R"({"format":"tarnevo-plan","version":1,"calendars":[{"code":"1","week":[[1,1]]}]})",
         "日历“1”（calendars[0].week）：应为两行，每行7个标志（星期日在前）。"},
        {WithWorks(R"([{"code":"1","name":"a\u0000b"}])"),
         "工作“1”（works[0].name）：文本中不能含有零字符。"},
        {R"({"format":"tarnevo-plan","version":1,"project":{"name":"办公楼😀"}})",
         "project.name：文本中含有无法保存到计划文件的字符。"},
        {R"({"format":"tarnevo-plan","version":1,"project":{"name":""}})",
         "project.name：必须输入项目名称！"},
        {R"({"format":"tarnevo-plan","version":1,"project":{"name":" \t\n"}})",
         "project.name：必须输入项目名称！"},
        // Numbers beyond a double stop the parser; numbers beyond their field are refused there.
        {R"({"format":"tarnevo-plan","version":1,"works":[{"code":"1","plannedDuration":1e400}]})",
         "JSON 数值超出范围（第1行第77列）。"},
        {"{\n  \"format\": -1e999\n}", "JSON 数值超出范围（第2行第13列）。"},
        {R"({"format":"tarnevo-plan","version":1,"project":{"duration":)" +
             std::string(1 << 20, '9') + "}}",
         "JSON 数值超出范围（第1行第60列）。"},
        {R"({"format":"tarnevo-plan","version":1,"x":)" + std::string(600, '[') +
             std::string(600, ']') + "}",
         "JSON 嵌套超过512层（第1行第553列）。"},
        {R"({"format":"tarnevo-plan","version":1,"x":)" + std::string(511, '[') +
             std::string(511, ']') + "}",
         "x：未知的成员。"},
        {R"({"format":"tarnevo-plan","version":4294967297})",
         "version：不支持的版本，只能读取版本 1。"},
        {WithWorks(R"([{"code":"1","type":4294967297}])"),
         "工作“1”（works[0].type）：应为0到2之间的整数。"},
        {WithWorks(R"([{"code":"1","constraintKind":1e300}])"),
         "工作“1”（works[0].constraintKind）：应为0到9之间的整数。"},
        {WithWorks(R"([{"code":"1","percentComplete":-2147483649}])"),
         "工作“1”（works[0].percentComplete）：应为0到100之间的整数。"},
        {WithWorks(R"([{"code":"1","started":18446744073709551616}])"),
         "工作“1”（works[0].started）：应为0到1之间的整数。"},
        {WithWorks(R"([{"code":"1","remainingDuration":-1e300}])"),
         "工作“1”（works[0].remainingDuration）：数值超出范围。"},
        {WithWorks(two, R"([{"pred":"1","succ":"2","lag":1e300}])"),
         "第1个关系（relations[0].lag）：数值超出范围。"},
        {WithWorks(R"([{"code":"1","subproject":{"expanded":2147483648,"works":[{"code":"1"}]}}])"),
         "works[0].subproject.expanded：应为0到1之间的整数。"},
        {R"({"format":"tarnevo-plan","version":1,"calendars":[{"code":"1",)"
         R"("week":[[1,1,1,1,1,1,1e20],[1,1,1,1,1,1,1]]}]})",
         "日历“1”（calendars[0].week）：应为0到1之间的整数。"},
        {R"({"format":"tarnevo-plan","version":1,"calendars":[{"code":"1",)"
         R"("specialDays":[{"date":null}]}]})",
         "日历“1”（calendars[0].specialDays[0].date）：特殊日期必须有日期。"},
        {R"({"format":"tarnevo-plan","version":1,"calendars":[{"code":"1",)"
         R"("specialDays":[{"date":"2026-05-01T00:00:00","working":2}]}]})",
         "日历“1”（calendars[0].specialDays[0].working）：应为0到1之间的整数。"},
        {R"({"format":"tarnevo-plan","version":1,"project":{"start":null}})",
         "project.start：工程必须有开始时间。"},
    };
    for (const Case& c : cases) {
        CPlanJsonResult result = CPlanJsonReader(kToday).Read(c.json);
        EXPECT_FALSE(result.Ok()) << c.json;
        // The whole message is compared, so a change of wording, path or column has to be made in
        // the table as well.
        EXPECT_EQ(result.error, c.message) << c.json;
    }
}

// Dates must have the exact shape YYYY-MM-DDTHH:MM:SS. The first text has the right length and
// separators but holds signs in place of digits, and others differ only by a space, a missing part
// or a trailing Z. Hour 24, minute 60 and second 60 are refused and not carried over.
TEST(PlanJson, DatesOnlyInTheFullForm) {
    for (const char* date :
         {"+202-+3-+2T+0:+0:+0", "2026-03-02", "2026-03-02T08:30", " 2026-03-02T00:00:00",
          "2026-03-02T00:00:00 ", "2026-03-02 00:00:00", "2026-3-2T0:0:0", "2026-03-02T24:00:00",
          "2026-03-02T08:60:00", "2026-03-02T08:30:60", "2026-13-02T00:00:00",
          "0099-12-31T00:00:00", "2026-03-02T08:30:00Z", "-026-03-02T00:00:00", ""}) {
        const CPlanJsonResult result = CPlanJsonReader(kToday).Read(
            WithWorks(std::string(R"([{"code":"1","constraintDate":")") + date + R"("}])"));
        EXPECT_EQ(result.error,
                  "工作“1”（works[0].constraintDate）：应为日期（YYYY-MM-DDTHH:MM:SS）或 null。")
            << date;
    }
    // The ends of the range, and null for "no date".
    for (const char* date : {"\"0100-01-02T00:00:00\"", "\"9999-12-31T23:59:59\"", "null"}) {
        // The value is pasted in without added quotes, so the same list can hold quoted dates and
        // a bare null.
        auto project =
            Import(WithWorks(std::string(R"([{"code":"1","constraintDate":)") + date + "}]"));
        ASSERT_TRUE(project) << date;
        const CDateTime stored = project->FindWork("1")->timeInfo.constraintDate;
        // Puts the quotes back around a stored date, so the result can be compared with the
        // literal that went in.
        EXPECT_EQ(stored.IsNoDate() ? "null" : "\"" + stored.ToIsoString() + "\"", date);
    }
}

TEST(PlanJson, ProgressThatContradictsItselfIsRefused) {
    const std::string refusedUnstarted =
        "工作“1”（works[0]）已完成（finished 为 1）却未开始（started 为 0）。";
    const std::string refusedOrder = "工作“1”（works[0]）的实际开始时间晚于实际完成时间。";
    // Each entry is a set of members for work 1 and the expected error, where an empty one means
    // the plan is accepted. The first two leave the planned duration at its default of 10 days, so
    // finishing unstarted is a contradiction. It is allowed for type 1, even with 3 days planned,
    // and for a duration of 0. Reversed dates are refused only when both flags are set, and equal
    // dates pass.
    const std::pair<const char*, std::string> cases[] = {
        {R"("finished":1,"remainingDuration":0)", refusedUnstarted},
        {R"("finished":1,"actualFinish":"2026-03-07T00:00:00")", refusedUnstarted},
        {R"("started":1,"finished":1,"actualStart":"2026-03-05T00:00:00",)"
         R"("actualFinish":"2026-03-04T00:00:00")",
         refusedOrder},
        // What the program itself records is kept: a work with nothing to do finishes
        // unstarted; a zero-length work starts and finishes at once; taking progress back
        // clears the flags and leaves the dates.
        {R"("type":1,"plannedDuration":0,"remainingDuration":0,"finished":1,)"
         R"("actualFinish":"2026-03-02T00:00:00")",
         ""},
        {R"("type":1,"plannedDuration":3,"remainingDuration":0,"finished":1)", ""},
        {R"("plannedDuration":0,"finished":1)", ""},
        {R"("started":1,"finished":1,"actualStart":"2026-03-04T00:00:00",)"
         R"("actualFinish":"2026-03-04T00:00:00")",
         ""},
        {R"("actualStart":"2026-03-05T00:00:00","actualFinish":"2026-03-04T00:00:00")", ""},
        {R"("started":1,"actualStart":"2026-03-05T00:00:00","actualFinish":"2026-03-04T00:00:00")",
         ""},
    };
    for (const auto& [members, message] : cases) {
        const CPlanJsonResult result = CPlanJsonReader(kToday).Read(
            WithWorks(std::string(R"([{"code":"1",)") + members + "}]"));
        EXPECT_EQ(result.error, message) << members;
    }
}

// Reads the example plan that lies beside the tests' folder tree. If the file cannot be opened the
// result is an empty string, not an error, so a caller has to tell that apart from a plan.
std::string SamplePlan() {
    std::ifstream in(std::string(TARNEVO_FIXTURES_DIR) + "/../../examples/office-building.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(PlanJson, ExportReadsBackToTheSameText) {
    // In the hour plan 0.29166 is 7/24, 0.125 is 3/24 and the lag is minus 1/24, so one hour of
    // overlap. Such fractions have no exact binary form, and any drift between reading and writing
    // would change the digits of the second export.
    const std::string plans[] = {
        SamplePlan(),
        kPlan,
        // An hour plan without a name, at the ends of the range of dates.
        R"({"format":"tarnevo-plan","version":1,"project":{"start":"2026-03-02T08:00:00",
            "timeUnit":"hour"},
            "calendars":[{"code":"1","specialDays":[{"date":"9999-12-31T00:00:00","working":1}]}],
            "works":[{"code":"1","plannedDuration":0.2916666666666667,"constraintKind":1,
                      "constraintDate":"0100-01-02T00:00:00"},
                     {"code":"2","plannedDuration":0.125,"plannedStart":"9999-12-31T23:59:59"}],
            "relations":[{"pred":"1","succ":"2","type":"SS","lag":-0.041666666666666664}]})",
        // Progress the program records, nested sub-projects.
        WithWorks(R"([{"code":"1","type":1,"plannedDuration":0,"remainingDuration":0,
                       "finished":1,"actualFinish":"2026-03-02T00:00:00"},
                      {"code":"2","plannedDuration":4,"remainingDuration":0,"started":1,
                       "finished":1,"actualStart":"2026-03-02T00:00:00",
                       "actualFinish":"2026-03-06T00:00:00","actualDuration":4,
                       "percentComplete":100},
                      {"code":"3","actualStart":"2026-03-09T00:00:00",
                       "actualFinish":"2026-03-08T00:00:00"},
                      {"code":"4","subproject":{"works":[{"code":"1","subproject":{
                          "works":[{"code":"1","plannedDuration":2}]}}]}}])",
                  R"([{"pred":"2","succ":"3"},{"pred":"3","succ":"4","lag":1.5}])"),
    };
    for (const std::string& plan : plans) {
        auto first = Import(plan);
        // Shows only the start of the input, enough to tell which plan failed without printing the
        // whole sample.
        ASSERT_TRUE(first) << plan.substr(0, 200);
        const std::string exported = Export(*first);
        auto second = Import(exported);
        ASSERT_TRUE(second) << exported;
        // A second export that equals the first means that a plan no longer changes after one trip
        // through the form.
        EXPECT_EQ(Export(*second), exported);
    }
}

TEST(PlanJson, ExportRefusesWhatImportWouldRefuse) {
    struct Case {
        // Changes the imported plan in memory, which reaches states that the reader itself would
        // have refused.
        std::function<void(CMainProject&)> damage;
        std::string message;
    };
    // The day counts 3e6 and -7e5 lie beyond the two ends of the allowed years. Computed members
    // such as the early finish and the total float are checked like the entered ones, since the
    // reader would refuse them in the file too.
    const Case cases[] = {
        {[](CMainProject& p) { p.FindWork("1")->timeInfo.earlyFinish = CDateTime(3e6); },
         "工作“1”（works[0].earlyFinish）：日期超出范围（0100年到9999年）。"},
        {[](CMainProject& p) { p.planInfo.finishDate = CDateTime(-7e5); },
         "project.finish：日期超出范围（0100年到9999年）。"},
        {[](CMainProject& p) { p.planInfo.startDate = CDateTime(0, EDateStatus::Invalid); },
         "project.start：工程必须有开始时间。"},
        {[](CMainProject& p) { p.calendars.Find("1")->AppendSpecialDay(CDateTime::NoDate(), 0); },
         "日历“1”（calendars[0].specialDays[0].date）：特殊日期必须有日期。"},
        {[](CMainProject& p) { p.FindWork("2")->timeInfo.totalFloat = CSpan(std::nan("")); },
         "工作“2”（works[1].totalFloat）：数值超出范围。"},
        {[](CMainProject& p) { p.FindWork("1")->successors[0]->lag = CSpan(1e300); },
         "第1个关系（relations[0].lag）：数值超出范围。"},
        {[](CMainProject& p) { p.FindWork("2")->timeInfo.finished = 1; },
         "工作“2”（works[1]）已完成（finished 为 1）却未开始（started 为 0）。"},
    };
    for (const Case& c : cases) {
        // Each case imports a new plan, so the damage of one case cannot cause the message of the
        // next.
        auto project =
            Import(WithWorks(R"([{"code":"1"},{"code":"2"}])", R"([{"pred":"1","succ":"2"}])"));
        ASSERT_TRUE(project);
        c.damage(*project);
        const CPlanJsonText json = CPlanJsonWriter().Write(*project);
        EXPECT_EQ(json.error, c.message);
        // A refusal gives no text at all, so a caller cannot store part of a plan by mistake.
        EXPECT_EQ(json.text, "");
    }
    // A blank name is left out, so the plan reads back without one.
    auto project = Import(WithWorks("[]"));
    ASSERT_TRUE(project);
    // The reader refuses a blank name but accepts a plan without one. Leaving the member out is
    // therefore the only way to export this plan so that it can be read again.
    project->planInfo.projectName = "  ";
    const std::string exported = Export(*project);
    EXPECT_FALSE(Json::parse(exported)["project"].contains("name"));
    ASSERT_TRUE(Import(exported));
}

TEST(PlanJson, SubprojectsNestNoDeeperThanTheLimit) {
    // Builds from the inside out: it starts with a single work and wraps it in one more
    // sub-project on each turn. Depth 0 is thus a plain plan, and depth 2 is a sub-project within
    // a sub-project.
    auto nested = [](int depth) {
        std::string works = R"([{"code":"1"}])";
        for (int i = 0; i < depth; ++i)
            works = R"([{"code":"1","subproject":{"works":)" + works + "}}]";
        return WithWorks(works);
    };
    const CPlanJsonResult deepest =
        CPlanJsonReader(kToday).Read(nested(CPlanJsonReader::kMaxNesting));
    ASSERT_TRUE(deepest.Ok()) << deepest.error;
    // The deepest plan allowed is one the plan file reads back.
    CPlan again;
    // The limit has to hold for the plan file as well, otherwise a plan could be imported that
    // cannot be loaded again after saving.
    EXPECT_TRUE(CPlanFile().Restore(CPlanFile().Snapshot(*deepest.project), again));
    // One level more must fail on the sub-project limit, not on the depth of the JSON. Each
    // sub-project adds three JSON levels to the first three, so 129 of them reach 3 + 3 × 129 =
    // 390, still below the limit of 512.
    const CPlanJsonResult deep =
        CPlanJsonReader(kToday).Read(nested(CPlanJsonReader::kMaxNesting + 1));
    EXPECT_FALSE(deep.Ok());
    EXPECT_NE(deep.error.find("子工程嵌套超过128层。"), std::string::npos) << deep.error;
}

TEST(PlanJson, OmittedFieldsTakeTheNewPlanDefaults) {
    auto project = Import(R"({"format":"tarnevo-plan","version":1,"works":[{"code":"1"}]})");
    ASSERT_TRUE(project);
    // The input has no project member at all, so the start date is the day passed to the reader.
    EXPECT_EQ(project->planInfo.startDate, kToday);
    EXPECT_EQ(project->planInfo.briefInfo, "Velkor软件制作！");
    EXPECT_EQ(project->calendars.Count(), 1u);
    EXPECT_EQ(project->codes.size(), 2u);
    const CWork& work = *project->FindWork("1");
    EXPECT_EQ(work.timeInfo.plannedDuration.days, 10.0);
    // Neither duration is given; the remaining one equals the planned one, as for a work on which
    // nothing has been done.
    EXPECT_EQ(work.timeInfo.remainingDuration.days, 10.0);
    EXPECT_EQ(work.calendarCode, "1");
    // The new work has one entry for each of the plan's two codes, even though the input assigns
    // no value.
    EXPECT_EQ(work.codeValues.size(), 2u);
}

TEST(PlanJson, SamplePlanIsAccepted) {
    const std::string text = SamplePlan();
    // Separates a sample file that was not found from one that the reader refuses.
    ASSERT_FALSE(text.empty());
    auto project = Import(text);
    ASSERT_TRUE(project);
    size_t works = 0;
    for (const auto& entry : project->workMap) {
        ++works;
        // Counts one level of sub-projects in addition to the top level. The work that holds a
        // sub-project is counted too, along with the works inside it.
        if (const CChildProject* child = entry.second->AsChildProject())
            works += child->network.workMap.size();
    }
    EXPECT_GE(works, 35u);
    EXPECT_GE(project->calendars.Count(), 2u);
    EXPECT_EQ(test::BrokenInvariant(*project), "");
    // The plan is calculated: a finish after the start, and a critical path.
    EXPECT_GT(project->planInfo.finishDate, project->planInfo.startDate);
    // One critical work is enough here; the test does not fix which works are critical, so the
    // sample can be edited freely within the minimum counts above.
    EXPECT_TRUE(std::any_of(project->displayWorks.begin(), project->displayWorks.end(),
                            [](const CWork* w) { return w->critical != 0; }));
}

}  // namespace
}  // namespace tarnevo
