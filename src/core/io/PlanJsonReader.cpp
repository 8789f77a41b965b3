/*
 * Turns the text of a plan JSON into a new plan, or into an error message without a plan. The
 * public Read checks format and version, sets up the plan from "project" and hands the three lists
 * to CNetworkReader. That reads calendars, works and relations in this order, because works name
 * calendars and relations name works, then inserts works and relations in one step. A sub-project
 * goes through the same steps while its work is being read, so inner networks are finished before
 * the outer one. Refusals travel up as CPlanJsonError.
 */
#include "io/PlanJsonReader.h"

#include <unordered_map>

#include "base/DateFormat.h"
#include "document/Plan.h"
#include "document/ProjectInfoDialogModel.h"
#include "io/JsonMembers.h"
#include "io/JsonParser.h"
#include "io/MessageCollector.h"
#include "io/PlanJsonError.h"
#include "io/PlanJsonItems.h"
#include "io/PlanJsonNames.h"
#include "io/PrintTitles.h"
#include "model/BulkWorks.h"
#include "model/ChildProject.h"
#include "table/Code.h"

namespace tarnevo {

namespace {

using Json = CJsonMembers::Json;

[[noreturn]] void Refuse(const std::string& text) { throw CPlanJsonError(text); }

// `value` must not be null; callers test for an absent list first.
const Json& ArrayAt(const Json* value, const std::string& path) {
    if (!value->is_array()) Refuse(path + "：应为数组。");
    return *value;
}

// Reads the networks of one plan: the main network and, recursively, every sub-project's.
class CNetworkReader {
public:
    CNetworkReader(CMainProject& main, CMessageCollector& messages)
        : main_(main), messages_(messages) {}

    // `prefix` is the JSON path of the object that holds the three lists, with its dot.
    void Read(CBaseProject& network, const Json* calendars, const Json* works,
              const Json* relations, const std::string& prefix, int depth);

private:
    void ReadCalendars(CBaseProject& network, const Json& list, const std::string& path);
    std::unique_ptr<CWork> ReadWork(CBaseProject& network, const Json& value,
                                    const std::string& path, int depth);
    void ReadSubproject(CChildProject& child, const CBaseProject& parent, const Json& value,
                        const std::string& path, int depth);
    CBulkWorks::Relation ReadRelation(const CBaseProject& network, const Json& value,
                                      const std::string& path, size_t i);
    void Insert(CBaseProject& network, CBulkWorks& bulk, const std::string& prefix);

    CMainProject& main_;
    // Receives what a network reports while its works are inserted; Insert quotes it in the
    // refusal.
    CMessageCollector& messages_;
    // Codes of the works of the network being read; a sub-network's are read inside a work,
    // before the outer list is complete and its relations are read.
    std::unordered_map<std::string, size_t> codeIndex_;
};

// Each list may be null. Without calendars the network keeps those it has, and without works its
// relations can name just the works it already holds.
void CNetworkReader::Read(CBaseProject& network, const Json* calendars, const Json* works,
                          const Json* relations, const std::string& prefix, int depth) {
    if (calendars) ReadCalendars(network, *calendars, prefix + "calendars");
    CBulkWorks bulk;
    if (works) {
        const std::string path = prefix + "works";
        const Json& list = ArrayAt(works, path);
        bulk.works.reserve(list.size());
        // Kept local until the loop ends: ReadWork may come back into Read for a sub-project,
        // which overwrites codeIndex_. Since each network has its own map, the same code may
        // appear in a network and in its sub-project without being refused here.
        std::unordered_map<std::string, size_t> seen;
        seen.reserve(list.size());
        for (size_t i = 0; i < list.size(); ++i) {
            auto work = ReadWork(network, list[i], CJsonMembers::ElementPath(path, i), depth);
            auto [it, added] = seen.emplace(work->code, i);
            if (!added)
                Refuse("工作“" + work->code + "”（" + CJsonMembers::ElementPath(path, i) +
                       "）的代码与 " + CJsonMembers::ElementPath(path, it->second) + " 重复。");
            bulk.works.push_back(std::move(work));
        }
        codeIndex_ = std::move(seen);
    } else {
        // Otherwise the codes of a network read earlier would still count as known when the
        // relations are checked.
        codeIndex_.clear();
    }
    if (relations) {
        const std::string path = prefix + "relations";
        const Json& list = ArrayAt(relations, path);
        bulk.relations.reserve(list.size());
        for (size_t i = 0; i < list.size(); ++i)
            bulk.relations.push_back(
                ReadRelation(network, list[i], CJsonMembers::ElementPath(path, i), i));
    }
    Insert(network, bulk, prefix);
}

// A given list replaces the network's calendars as a whole. The new set is built aside and moved
// in at the end, so a refusal leaves the old one in place. The time unit must already be set in
// planInfo, as the set and its calendars are created with it.
void CNetworkReader::ReadCalendars(CBaseProject& network, const Json& value,
                                   const std::string& path) {
    const Json& list = ArrayAt(&value, path);
    const ETimeUnit unit = network.planInfo.timeUnit;
    CCalendarSet set(unit);
    for (size_t i = 0; i < list.size(); ++i) {
        CJsonMembers members(list[i], CJsonMembers::ElementPath(path, i));
        const std::string code = members.RequiredText("code");
        if (code.empty()) members.Fail("code", "日历代码不能为空。");
        members.SetSubject("日历“" + code + "”");
        auto calendar = std::make_unique<CCalendarData>(unit, code, members.Text("name", ""));
        if (const Json* week = members.Find("week")) {
            const std::string place = members.PlaceOf("week");
            // The shape is checked before anything is indexed: the outer array here, each row's
            // length in the loop.
            if (!week->is_array() || week->size() != CCalendarData::kWeekRows)
                Refuse(place + "：应为两行，每行7个标志（星期日在前）。");
            CCalendarData::WeekFlags flags{};
            for (int row = 0; row < CCalendarData::kWeekRows; ++row) {
                const Json& days = (*week)[row];
                if (!days.is_array() || days.size() != CCalendarData::kWeekdays)
                    Refuse(place + "：应为两行，每行7个标志（星期日在前）。");
                for (int day = 0; day < CCalendarData::kWeekdays; ++day)
                    flags[row][day] = CJsonMembers::IntValue(days[day], 0, 1, place);
            }
            calendar->SetWeekFlags(flags);
        }
        if (const Json* hours = members.Find("hours")) {
            const std::string place = members.PlaceOf("hours");
            if (!hours->is_array() || hours->size() != CCalendarData::kHours)
                Refuse(place + "：应为24个标志。");
            CCalendarData::HourFlags flags{};
            for (int hour = 0; hour < CCalendarData::kHours; ++hour)
                flags[hour] = CJsonMembers::IntValue((*hours)[hour], 0, 1, place);
            calendar->SetHourFlags(flags);
        }
        if (const Json* days = members.Find("specialDays")) {
            const std::string place = members.PlaceOf("specialDays");
            const Json& dayList = ArrayAt(days, place);
            for (size_t d = 0; d < dayList.size(); ++d) {
                CJsonMembers day(dayList[d],
                                 CJsonMembers::ElementPath(members.Path() + ".specialDays", d));
                day.SetSubject("日历“" + code + "”");
                // The fallback is no date, so a missing "date" ends in the same refusal as an
                // empty one.
                const CDateTime date = day.Date("date", CDateTime::NoDate());
                if (date.IsNoDate()) day.Fail("date", kSpecialDayDateRequired);
                calendar->AppendSpecialDay(date, day.Int("working", 0, 0, 1));
                day.RefuseUnknown();
            }
        }
        // Comes after the last lookup, once every member a calendar may have has been asked for.
        members.RefuseUnknown();
        if (!set.Add(std::move(calendar))) Refuse(members.Place() + "：日历代码重复。");
    }
    // Checked on the finished list, so the default calendar may stand at any position in it.
    if (!set.Contains(CCalendarSet::kDefaultCode))
        Refuse(path + "：缺少默认日历“1”。");
    network.calendars = std::move(set);
}

std::unique_ptr<CWork> CNetworkReader::ReadWork(CBaseProject& network, const Json& value,
                                                const std::string& path, int depth) {
    CJsonMembers members(value, path);
    const std::string code = members.RequiredText("code");
    if (code.empty()) members.Fail("code", "工作代码不能为空。");
    members.SetSubject("工作“" + code + "”");
    const Json* subproject = members.Find("subproject");
    // CreateWork gives the new-work defaults; a sub-project work takes them over.
    std::unique_ptr<CWork> work = network.CreateWork();
    // The kind of object is settled before the members are read, so they land in the final one. A
    // null "subproject" counts as absent and gives an ordinary work.
    if (subproject && !subproject->is_null()) {
        auto child = std::make_unique<CChildProject>();
        child->CopyFrom(*work);
        work = std::move(child);
    }
    work->code = code;
    ReadWorkMembers(members, network, *work, work->AsChildProject() != nullptr);
    members.RefuseUnknown();
    if (CChildProject* child = work->AsChildProject()) {
        // Works of the main network are read at depth 0, so their sub-projects are level 1 and the
        // deepest level accepted is kMaxNesting itself. Testing before the call keeps the
        // recursion bounded.
        if (depth + 1 > CPlanJsonReader::kMaxNesting)
            members.Fail("subproject", "子工程嵌套超过" +
                                           IntToText(CPlanJsonReader::kMaxNesting) + "层。");
        ReadSubproject(*child, network, *subproject, path + ".subproject", depth + 1);
    }
    return work;
}

void CNetworkReader::ReadSubproject(CChildProject& child, const CBaseProject& parent,
                                    const Json& value, const std::string& path, int depth) {
    CJsonMembers members(value, path);
    child.expanded = members.Int("expanded", 0, 0, 1);
    const Json* calendars = members.Find("calendars");
    const Json* works = members.Find("works");
    const Json* relations = members.Find("relations");
    members.RefuseUnknown();
    // An inner network counts in the plan's unit and starts with copies of the calendars and
    // codes of the network around it, as a promoted work's does.
    CBaseProject& inner = child.network;
    inner.planInfo.timeUnit = parent.planInfo.timeUnit;
    inner.planInfo.startDate = parent.planInfo.startDate;
    inner.planInfo.finishDate = parent.planInfo.startDate;
    // The parent's calendars are complete by now, because Read takes them before the works. A
    // "calendars" list in the sub-project replaces this copy.
    inner.calendars = parent.calendars;
    inner.codes = DefaultCodes();
    inner.SetDocument(&messages_);
    // Its arrow network is kept from the start, by the plan's keeper.
    inner.keeper = parent.keeper;
    Read(inner, calendars, works, relations, path + ".", depth);
    // Tested after Read, since workMap is filled by the insertion; an absent "works" and an empty
    // list are both caught here.
    if (inner.workMap.empty()) Refuse(path + "：子工程中至少要有一项工作。");
    // Only now: a sub-network with a main project recalculates the plan on every change.
    inner.SetMainProject(&main_);
    inner.nextCode = 1;
}

// Checks that both ends exist and fills in the defaults, FS for the type and a default span for
// the lag. Whether the relation fits the network is left to the insertion.
CBulkWorks::Relation CNetworkReader::ReadRelation(const CBaseProject& network,
                                                  const Json& value, const std::string& path,
                                                  size_t i) {
    CJsonMembers members(value, path);
    members.SetSubject("第" + IntToText(static_cast<long long>(i + 1)) + "个关系");
    CBulkWorks::Relation relation;
    relation.predecessor = members.RequiredText("pred");
    relation.successor = members.RequiredText("succ");
    for (const char* side : {"pred", "succ"}) {
        const std::string& code = side[0] == 'p' ? relation.predecessor : relation.successor;
        // The works of this list are still waiting in the bulk and are known through codeIndex_
        // alone; FindWork covers works that were in the network before.
        if (!codeIndex_.count(code) && !network.FindWork(code))
            members.Fail(side, "工作“" + code + "”不存在。");
    }
    relation.type = ReadRelationType(members, "type", 0);
    relation.lag = members.Span("lag", CSpan());
    members.RefuseUnknown();
    return relation;
}

void CNetworkReader::Insert(CBaseProject& network, CBulkWorks& bulk, const std::string& prefix) {
    // Clears messages left from earlier networks, so that a refusal quotes just those of this
    // insertion.
    messages_.Clear();
    if (network.InsertInBulk(bulk)) return;
    // Messages count relations from 1 and paths from 0: refusedRelation 2 is reported as relation
    // 3 with the path of element 2. The relation is read back from `bulk`, which must still hold
    // its list after a failed insertion.
    if (bulk.refusedRelation != CBulkWorks::kNone) {
        const auto& relation = bulk.relations[bulk.refusedRelation];
        Refuse("第" + IntToText(static_cast<long long>(bulk.refusedRelation + 1)) + "个关系（" +
               CJsonMembers::ElementPath(prefix + "relations", bulk.refusedRelation) + "，“" +
               relation.predecessor + "”→“" + relation.successor + "”）：" + messages_.Joined());
    }
    // A loop is not the fault of one relation, so the message names the whole list and one work on
    // the loop.
    if (!bulk.loopWork.empty())
        Refuse(prefix + "relations：" + messages_.Joined() + "工作“" + bulk.loopWork +
               "”在回路上。");
    Refuse(prefix + "works：工作无法加入计划。" + messages_.Joined());
}

// Expects InitNewProject to have run, so that absent members keep the new plan's values.
// "timeUnit" and "start" must already have been read through the same `project` object, or
// RefuseUnknown would reject them.
void ReadProject(CJsonMembers& project, CMainProject& main) {
    CPlanInfo& info = main.planInfo;
    info.projectName = project.Text("name", info.projectName);
    // Left out, the plan keeps the new plan's empty name, as a plan made without the dialog.
    if (project.Find("name") && CProjectInfoDialogModel::IsNameMissing(info.projectName))
        project.Fail("name", CProjectInfoDialogModel::kNameRequired);
    info.contractor = project.Text("contractor", info.contractor);
    info.designer = project.Text("designer", info.designer);
    info.owner = project.Text("owner", info.owner);
    info.supervisor = project.Text("supervisor", info.supervisor);
    info.briefInfo = project.Text("briefInfo", info.briefInfo);
    // Calculated values are accepted and ignored.
    for (const char* computed : {"finish", "duration"}) project.Skip(computed);
    project.RefuseUnknown();
    // Has to follow the members above, because it copies the titles just read.
    CopyTitlesToPrintSettings(main);
}

}  // namespace

// The plan enters the result as the last step, so a refusal at any point before leaves `project`
// unset and drops the half-built plan. Only CPlanJsonError is caught; other exceptions reach the
// caller.
CPlanJsonResult CPlanJsonReader::Read(const std::string& text) const {
    CPlanJsonResult result;
    try {
        const Json root = CJsonParser::Parse(text);
        CJsonMembers members(root, "");
        if (members.RequiredText("format") != kPlanJsonFormat)
            members.Fail("format", std::string("应为“") + kPlanJsonFormat + "”。");
        const Json& version = members.Require("version");
        // The type is tested first, so "1" and 1.0 are refused with this message; get on a text
        // would throw the JSON library's own exception, which is not caught here.
        if (!version.is_number_integer() || version.get<int64_t>() != kPlanJsonVersion)
            members.Fail("version", "不支持的版本，只能读取版本 1。");
        const Json* projectValue = members.Find("project");
        const Json* calendars = members.Find("calendars");
        const Json* works = members.Find("works");
        const Json* relations = members.Find("relations");
        // Runs before the lists are opened, so an unknown name at the top level is reported ahead
        // of errors inside them.
        members.RefuseUnknown();

        auto main = std::make_unique<CPlan>();
        CDateTime start = today_;
        if (projectValue) {
            CJsonMembers project(*projectValue, "project");
            // The unit has to be in planInfo before the calendars are read, and sub-networks copy
            // it from there.
            const std::string unit = project.Text("timeUnit", TimeUnitName(ETimeUnit::Day));
            if (!TimeUnitFromName(unit, main->planInfo.timeUnit))
                project.Fail("timeUnit", "应为“day”或“hour”。");
            // An absent start falls back to today_, while a start given as no date is refused.
            start = project.Date("start", today_);
            if (start.IsNoDate()) project.Fail("start", kStartRequired);
            main->InitNewProject(start);
            ReadProject(project, *main);
        } else {
            main->InitNewProject(start);
        }

        CMessageCollector messages;
        // The collector is attached for the reading alone. It is a local object, so the plan is
        // detached from it before being handed out.
        main->SetDocument(&messages);
        CNetworkReader(*main, messages).Read(*main, calendars, works, relations, "", 0);
        main->SetDocument(nullptr);
        main->nextCode = 1;
        result.project = std::move(main);
    } catch (const CPlanJsonError& e) {
        result.error = e.what();
    }
    return result;
}

}  // namespace tarnevo
