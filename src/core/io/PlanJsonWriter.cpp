#include "io/PlanJsonWriter.h"

#include "io/PlanJsonNames.h"
#include "model/ChildProject.h"

namespace tarnevo {

namespace {

using Json = nlohmann::ordered_json;

Json DateJson(const CDateTime& date) {
    if (!date.IsValid() || date.IsNoDate()) return nullptr;
    return date.ToIsoString();
}

Json CalendarsJson(const CCalendarSet& calendars) {
    Json list = Json::array();
    for (const auto& [code, calendar] : calendars.Calendars()) {
        Json week = Json::array();
        for (const auto& row : calendar->GetWeekFlags()) week.push_back(row);
        Json special = Json::array();
        for (size_t i = 0; i < calendar->SpecialDayCount(); ++i) {
            const CSpacialDay& day = calendar->SpecialDayAt(i);
            special.push_back({{"date", DateJson(day.date)}, {"working", day.working}});
        }
        list.push_back({{"code", code},
                        {"name", calendar->name},
                        {"week", week},
                        {"hours", calendar->GetHourFlags()},
                        {"specialDays", special}});
    }
    return list;
}

Json NetworkJson(const CBaseProject& network);

Json WorkJson(const CWork& work) {
    const CTimeInfo& t = work.timeInfo;
    Json codeValues = Json::object();
    for (const auto& value : work.codeValues)
        if (!value.value.empty()) codeValues[value.codeName] = value.value;
    Json json = {
        {"code", work.code},
        {"name", work.info.name},
        {"type", work.workType},
        {"calendar", work.calendarCode},
        {"plannedDuration", t.plannedDuration.days},
        {"constraintKind", t.constraintKind},
        {"constraintDate", DateJson(t.constraintDate)},
        {"started", t.started},
        {"finished", t.finished},
        {"actualStart", DateJson(t.actualStart)},
        {"actualFinish", DateJson(t.actualFinish)},
        {"remainingDuration", t.remainingDuration.days},
        {"actualDuration", t.actualDuration.days},
        {"percentComplete", t.percentComplete},
        {"codeValues", codeValues},
        {"plannedStart", DateJson(t.plannedStart)},
        {"plannedFinish", DateJson(t.plannedFinish)},
        {"earlyStart", DateJson(t.earlyStart)},
        {"earlyFinish", DateJson(t.earlyFinish)},
        {"lateStart", DateJson(t.lateStart)},
        {"lateFinish", DateJson(t.lateFinish)},
        {"totalFloat", t.totalFloat.days},
        {"freeFloat", t.freeFloat.days},
        {"critical", work.critical},
        {"logicStart", t.logicStart},
        {"logicEnd", t.logicEnd},
    };
    if (const CChildProject* child = work.AsChildProject()) {
        Json sub = {{"expanded", child->expanded}};
        Json network = NetworkJson(child->network);
        for (auto it = network.begin(); it != network.end(); ++it) sub[it.key()] = std::move(*it);
        json["subproject"] = std::move(sub);
    } else {
        json["subproject"] = nullptr;
    }
    return json;
}

Json NetworkJson(const CBaseProject& network) {
    Json works = Json::array();
    Json relations = Json::array();
    // Map order (codes in value order) rather than `works`: the same plan always gives the
    // same text, however it was edited.
    for (const auto& [code, work] : network.workMap) {
        works.push_back(WorkJson(*work));
        for (const auto& entry : work->successors)
            relations.push_back({{"pred", code},
                                 {"succ", entry->code},
                                 {"type", RelationTypeName(entry->relationType)},
                                 {"lag", entry->lag.days}});
    }
    return {{"calendars", CalendarsJson(network.calendars)},
            {"works", std::move(works)},
            {"relations", std::move(relations)}};
}

}  // namespace

Json CPlanJsonWriter::ToJson(const CMainProject& project) const {
    const CPlanInfo& info = project.planInfo;
    Json json = {
        {"format", kPlanJsonFormat},
        {"version", kPlanJsonVersion},
        {"project",
         {{"name", info.projectName},
          {"start", DateJson(info.startDate)},
          {"timeUnit", TimeUnitName(info.timeUnit)},
          {"contractor", info.contractor},
          {"designer", info.designer},
          {"owner", info.owner},
          {"supervisor", info.supervisor},
          {"briefInfo", info.briefInfo},
          {"finish", DateJson(info.finishDate)},
          {"duration", (info.finishDate - info.startDate).days}}},
    };
    Json network = NetworkJson(project);
    for (auto it = network.begin(); it != network.end(); ++it) json[it.key()] = std::move(*it);
    return json;
}

std::string CPlanJsonWriter::Write(const CMainProject& project) const {
    // Texts read from a plan file are already valid UTF-8; replacing keeps export total.
    return ToJson(project).dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace tarnevo
