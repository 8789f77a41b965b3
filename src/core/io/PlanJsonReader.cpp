#include "io/PlanJsonReader.h"

#include <algorithm>
#include <unordered_map>

#include "base/DateFormat.h"
#include "io/JsonMembers.h"
#include "io/MessageCollector.h"
#include "io/PlanJsonError.h"
#include "io/PlanJsonNames.h"
#include "io/PrintTitles.h"
#include "model/BulkWorks.h"
#include "model/ChildProject.h"
#include "table/Code.h"

namespace tarnevo {

namespace {

using Json = CJsonMembers::Json;

[[noreturn]] void Refuse(const std::string& text) { throw CPlanJsonError(text); }

const Json& ArrayAt(const Json* value, const std::string& path) {
    if (!value->is_array()) Refuse(path + "：应为数组。");
    return *value;
}

std::string Index(const std::string& path, size_t i) {
    return path + "[" + IntToText(static_cast<long long>(i)) + "]";
}

// "第3行第14列" of the byte where the parser stopped.
std::string LineAndColumn(const std::string& text, size_t byte) {
    size_t line = 1;
    size_t column = 1;
    for (size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++column;
        }
    }
    return "第" + IntToText(static_cast<long long>(line)) + "行第" +
           IntToText(static_cast<long long>(column)) + "列";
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
    void ReadTimes(CJsonMembers& members, CTimeInfo& time, bool derivedDuration);
    void ReadCodeValues(const CBaseProject& network, CJsonMembers& members, CWork& work);
    void ReadSubproject(CChildProject& child, const CBaseProject& parent, const Json& value,
                        const std::string& path, int depth);
    CBulkWorks::Relation ReadRelation(const CBaseProject& network, const Json& value,
                                      const std::string& path, size_t i);
    void Insert(CBaseProject& network, CBulkWorks& bulk, const std::string& prefix);

    CMainProject& main_;
    CMessageCollector& messages_;
    // Codes of the works of the network being read; a sub-network's are read inside a work,
    // before the outer list is complete and its relations are read.
    std::unordered_map<std::string, size_t> codeIndex_;
};

void CNetworkReader::Read(CBaseProject& network, const Json* calendars, const Json* works,
                          const Json* relations, const std::string& prefix, int depth) {
    if (calendars) ReadCalendars(network, *calendars, prefix + "calendars");
    CBulkWorks bulk;
    if (works) {
        const std::string path = prefix + "works";
        const Json& list = ArrayAt(works, path);
        bulk.works.reserve(list.size());
        std::unordered_map<std::string, size_t> seen;
        seen.reserve(list.size());
        for (size_t i = 0; i < list.size(); ++i) {
            auto work = ReadWork(network, list[i], Index(path, i), depth);
            auto [it, added] = seen.emplace(work->code, i);
            if (!added)
                Refuse("工作“" + work->code + "”（" + Index(path, i) + "）的代码与 " +
                       Index(path, it->second) + " 重复。");
            bulk.works.push_back(std::move(work));
        }
        codeIndex_ = std::move(seen);
    } else {
        codeIndex_.clear();
    }
    if (relations) {
        const std::string path = prefix + "relations";
        const Json& list = ArrayAt(relations, path);
        bulk.relations.reserve(list.size());
        for (size_t i = 0; i < list.size(); ++i)
            bulk.relations.push_back(ReadRelation(network, list[i], Index(path, i), i));
    }
    Insert(network, bulk, prefix);
}

void CNetworkReader::ReadCalendars(CBaseProject& network, const Json& value,
                                   const std::string& path) {
    const Json& list = ArrayAt(&value, path);
    const ETimeUnit unit = network.planInfo.timeUnit;
    CCalendarSet set(unit);
    for (size_t i = 0; i < list.size(); ++i) {
        CJsonMembers members(list[i], Index(path, i));
        const std::string code = members.RequiredText("code");
        if (code.empty()) members.Fail("code", "日历代码不能为空。");
        members.SetSubject("日历“" + code + "”");
        auto calendar = std::make_unique<CCalendarData>(unit, code, members.Text("name", ""));
        if (const Json* week = members.Find("week")) {
            const std::string place = members.PlaceOf("week");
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
                CJsonMembers day(dayList[d], Index(place, d));
                const CDateTime date = day.Date("date", CDateTime::NoDate());
                if (date.IsNoDate()) day.Fail("date", "特殊日期必须有日期。");
                calendar->AppendSpecialDay(date, day.Int("working", 0, 0, 1));
                day.RefuseUnknown();
            }
        }
        members.RefuseUnknown();
        if (!set.Add(std::move(calendar))) Refuse(members.Place() + "：日历代码重复。");
    }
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
    if (subproject && !subproject->is_null()) {
        auto child = std::make_unique<CChildProject>();
        child->CopyFrom(*work);
        work = std::move(child);
    }
    work->code = code;
    work->info.name = members.Text("name", "");
    work->workType = members.Int("type", work->workType, 0, 2);
    work->calendarCode = members.Text("calendar", work->calendarCode);
    if (!network.calendars.Contains(work->calendarCode))
        members.Fail("calendar", "日历“" + work->calendarCode + "”不存在。");
    // The calculation writes the planned duration of auxiliary and sub-project works, so their
    // remaining time is not bounded by it.
    ReadTimes(members, work->timeInfo, work->workType == 1 || work->AsChildProject());
    ReadCodeValues(network, members, *work);
    for (const char* computed : {"critical", "logicStart", "logicEnd"}) members.Skip(computed);
    members.RefuseUnknown();
    if (CChildProject* child = work->AsChildProject()) {
        if (depth + 1 > CPlanJsonReader::kMaxNesting)
            members.Fail("subproject", "子工程嵌套超过" +
                                           IntToText(CPlanJsonReader::kMaxNesting) + "层。");
        ReadSubproject(*child, network, *subproject, path + ".subproject", depth + 1);
    }
    return work;
}

void CNetworkReader::ReadTimes(CJsonMembers& members, CTimeInfo& time, bool derivedDuration) {
    const std::string place = members.Place();
    time.plannedDuration = members.Span("plannedDuration", time.plannedDuration);
    if (time.plannedDuration.days < 0) Refuse(place + "的计划持续时间不能为负数。");
    time.remainingDuration = members.Span("remainingDuration", time.plannedDuration);
    if (time.remainingDuration.days < 0) Refuse(place + "的剩余时间不能为负数。");
    if (!derivedDuration && time.remainingDuration > time.plannedDuration)
        Refuse(place + "的剩余时间不能大于计划持续时间。");
    time.actualDuration = members.Span("actualDuration", time.actualDuration);
    if (time.actualDuration.days < 0) Refuse(place + "的实际持续时间不能为负数。");
    time.constraintKind = members.Int("constraintKind", time.constraintKind, 0, 9);
    time.constraintDate = members.Date("constraintDate", time.constraintDate);
    time.started = members.Int("started", time.started, 0, 1);
    time.finished = members.Int("finished", time.finished, 0, 1);
    time.actualStart = members.Date("actualStart", time.actualStart);
    time.actualFinish = members.Date("actualFinish", time.actualFinish);
    time.percentComplete = members.Int("percentComplete", time.percentComplete, 0, 100);
    // The rest of the record is what the calculation reads before it writes it again.
    time.earlyStart = members.Date("earlyStart", time.earlyStart);
    time.earlyFinish = members.Date("earlyFinish", time.earlyStart + time.plannedDuration);
    time.lateStart = members.Date("lateStart", time.earlyStart);
    time.lateFinish = members.Date("lateFinish", time.earlyFinish);
    time.plannedStart = members.Date("plannedStart", time.plannedStart);
    time.plannedFinish = members.Date("plannedFinish", time.plannedFinish);
    time.totalFloat = members.Span("totalFloat", time.totalFloat);
    time.freeFloat = members.Span("freeFloat", time.freeFloat);
}

void CNetworkReader::ReadCodeValues(const CBaseProject& network, CJsonMembers& members,
                                    CWork& work) {
    const Json* values = members.Find("codeValues");
    if (!values) return;
    const std::string place = members.PlaceOf("codeValues");
    if (!values->is_object()) Refuse(place + "：应为对象（分类码名称 → 值）。");
    for (auto it = values->begin(); it != values->end(); ++it) {
        const std::string& name = it.key();
        auto entry = std::find_if(work.codeValues.begin(), work.codeValues.end(),
                                  [&](const CWorkCode& c) { return c.codeName == name; });
        if (entry == work.codeValues.end()) Refuse(place + "：分类码“" + name + "”不存在。");
        if (!it->is_string()) Refuse(place + "：分类码“" + name + "”的值应为文本。");
        const std::string& value = it->get_ref<const std::string&>();
        const auto code = std::find_if(network.codes.begin(), network.codes.end(),
                                       [&](const auto& c) { return c->name == name; });
        const auto& permitted = (*code)->values;
        const bool known = value.empty() ||
                           std::any_of(permitted.begin(), permitted.end(),
                                       [&](const auto& v) { return v->value == value; });
        if (!known) Refuse(place + "：分类码“" + name + "”没有值“" + value + "”。");
        entry->value = value;
    }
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
    inner.calendars = parent.calendars;
    inner.codes = DefaultCodes();
    inner.SetDocument(&messages_);
    Read(inner, calendars, works, relations, path + ".", depth);
    if (inner.workMap.empty()) Refuse(path + "：子工程中至少要有一项工作。");
    // Only now: a sub-network with a main project recalculates the plan on every change.
    inner.SetMainProject(&main_);
    inner.nextCode = 1;
}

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
        if (!codeIndex_.count(code) && !network.FindWork(code))
            members.Fail(side, "工作“" + code + "”不存在。");
    }
    const std::string type = members.Text("type", RelationTypeName(0));
    relation.type = RelationTypeFromName(type);
    if (relation.type < 0)
        members.Fail("type", "未知的关系类型“" + type + "”，应为 FS、FF、SF 或 SS。");
    relation.lag = members.Span("lag", CSpan());
    members.RefuseUnknown();
    return relation;
}

void CNetworkReader::Insert(CBaseProject& network, CBulkWorks& bulk, const std::string& prefix) {
    messages_.Clear();
    if (network.InsertInBulk(bulk)) return;
    if (bulk.refusedRelation != CBulkWorks::kNone) {
        const auto& relation = bulk.relations[bulk.refusedRelation];
        Refuse("第" + IntToText(static_cast<long long>(bulk.refusedRelation + 1)) + "个关系（" +
               Index(prefix + "relations", bulk.refusedRelation) + "，“" +
               relation.predecessor + "”→“" + relation.successor + "”）：" + messages_.Joined());
    }
    if (!bulk.loopWork.empty())
        Refuse(prefix + "relations：" + messages_.Joined() + "工作“" + bulk.loopWork +
               "”在回路上。");
    Refuse(prefix + "works：工作无法加入计划。" + messages_.Joined());
}

void ReadProject(CJsonMembers& project, CMainProject& main) {
    CPlanInfo& info = main.planInfo;
    info.projectName = project.Text("name", info.projectName);
    info.contractor = project.Text("contractor", info.contractor);
    info.designer = project.Text("designer", info.designer);
    info.owner = project.Text("owner", info.owner);
    info.supervisor = project.Text("supervisor", info.supervisor);
    info.briefInfo = project.Text("briefInfo", info.briefInfo);
    for (const char* computed : {"finish", "duration"}) project.Skip(computed);
    project.RefuseUnknown();
    CopyTitlesToPrintSettings(main);
}

}  // namespace

CPlanJsonResult CPlanJsonReader::Read(const std::string& text) const {
    CPlanJsonResult result;
    try {
        Json root;
        try {
            root = Json::parse(text);
        } catch (const Json::parse_error& e) {
            Refuse("JSON 语法错误（" + LineAndColumn(text, e.byte) + "）。");
        }
        CJsonMembers members(root, "");
        if (members.RequiredText("format") != kPlanJsonFormat)
            members.Fail("format", std::string("应为“") + kPlanJsonFormat + "”。");
        const Json& version = members.Require("version");
        if (!version.is_number_integer() || version.get<int64_t>() != kPlanJsonVersion)
            members.Fail("version", "不支持的版本，只能读取版本 1。");
        const Json* projectValue = members.Find("project");
        const Json* calendars = members.Find("calendars");
        const Json* works = members.Find("works");
        const Json* relations = members.Find("relations");
        members.RefuseUnknown();

        auto main = std::make_unique<CMainProject>();
        CDateTime start = today_;
        if (projectValue) {
            CJsonMembers project(*projectValue, "project");
            const std::string unit = project.Text("timeUnit", TimeUnitName(ETimeUnit::Day));
            if (!TimeUnitFromName(unit, main->planInfo.timeUnit))
                project.Fail("timeUnit", "应为“day”或“hour”。");
            start = project.Date("start", today_);
            if (start.IsNoDate()) project.Fail("start", "工程必须有开始时间。");
            main->InitNewProject(start);
            ReadProject(project, *main);
        } else {
            main->InitNewProject(start);
        }

        CMessageCollector messages;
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
