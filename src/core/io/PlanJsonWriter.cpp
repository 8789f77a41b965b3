/*
 * Turns a plan into JSON text by building an ordered JSON tree from the project fields down to the
 * calendars, works and relations, then dumping it once. PlanJson writes the project fields and
 * NetworkJson the three lists of a network. WorkJson calls NetworkJson again for a sub-project, so
 * nesting in the model becomes nesting in the text. A JSON path travels down with the calls, so a
 * value that can't be written is reported with its exact place. Such a refusal is thrown as
 * CPlanJsonError from any depth and ends in Write as the result's error.
 */
#include "io/PlanJsonWriter.h"

#include <nlohmann/json.hpp>

#include "base/DateFormat.h"
#include "document/ProjectInfoDialogModel.h"
#include "io/JsonMembers.h"
#include "io/PlanJsonError.h"
#include "io/PlanJsonItems.h"
#include "io/PlanJsonNames.h"
#include "model/ChildProject.h"

namespace tarnevo {

namespace {

using Json = nlohmann::ordered_json;

// Throwing abandons the half-built tree, so no caller has to pass a failure back up; Write catches
// it.
[[noreturn]] void Refuse(const std::string& place, const std::string& problem) {
    throw CPlanJsonError(place + "：" + problem);
}

// Each `place` spells out where its value goes in the output; it is called only to refuse,
// so a plan that can be written pays nothing for the messages.

// Null for "no date" (and for a date without a valid value, which has none to give).
template <class Place>
Json DateJson(const CDateTime& date, const Place& place) {
    if (!date.IsValid() || date.IsNoDate()) return nullptr;
    std::string text = date.ToIsoString();
    // Past the range of dates there is no text that the reader takes.
    if (text.empty()) Refuse(place(), "日期超出范围（0100年到9999年）。");
    return text;
}

// For dates the plan can't do without: the null that DateJson gives for an absent date becomes a
// refusal with the text `missing`.
template <class Place>
Json RequiredDateJson(const CDateTime& date, const Place& place, const char* missing) {
    Json json = DateJson(date, place);
    if (json.is_null()) Refuse(place(), missing);
    return json;
}

// A span is written as its bare number of days, after the range check that the JSON members share.
template <class Place>
Json SpanJson(const CSpan& span, const Place& place) {
    if (!CJsonMembers::SpanFits(span.days)) Refuse(place(), kSpanOutOfRange);
    return span.days;
}

// Calendars come out in the order of the set's own container, with the code taken from its key.
// `path` is the list's own JSON path, such as "calendars" for the main network.
Json CalendarsJson(const CCalendarSet& calendars, const std::string& path) {
    Json list = Json::array();
    for (const auto& [code, calendar] : calendars.Calendars()) {
        // The list's size before the push is the index of the calendar being built: 0 for the
        // first, which gives "calendars[0].specialDays".
        const std::string days = CJsonMembers::ElementPath(path, list.size()) + ".specialDays";
        Json week = Json::array();
        for (const auto& row : calendar->GetWeekFlags()) week.push_back(row);
        Json special = Json::array();
        for (size_t i = 0; i < calendar->SpecialDayCount(); ++i) {
            const auto place = [&] {
                return CJsonMembers::PlaceText("日历“" + code + "”",
                                               CJsonMembers::ElementPath(days, i) + ".date");
            };
            special.push_back({{"date", RequiredDateJson(calendar->SpecialDayAt(i).date, place,
                                                         kSpecialDayDateRequired)},
                               {"working", calendar->SpecialDayAt(i).working}});
        }
        list.push_back({{"code", code},
                        {"name", calendar->name},
                        {"week", week},
                        {"hours", calendar->GetHourFlags()},
                        {"specialDays", special}});
    }
    return list;
}

// Declared ahead because WorkJson and NetworkJson call each other for sub-projects.
Json NetworkJson(const CBaseProject& network, const std::string& prefix);

// Builds the object of one work, with `path` as its place, for example "works[0]". Computed values
// such as early dates and floats are copied as stored in timeInfo; nothing is calculated here.
Json WorkJson(const CWork& work, const std::string& path) {
    const std::string subject = "工作“" + work.code + "”";
    // Gives a callable that builds the message place for one member. `member` is captured by value
    // because it is a parameter that is gone once the outer lambda returns; `subject` and `path`
    // live as long as this function and are captured by reference.
    const auto place = [&](const char* member) {
        return [&, member] { return CJsonMembers::PlaceText(subject, path + "." + member); };
    };
    // Runs before the object is built, so contradictory progress is reported ahead of a bad date
    // or span in the same work.
    CheckProgress(CJsonMembers::PlaceText(subject, path), work);
    const CTimeInfo& t = work.timeInfo;
    Json codeValues = Json::object();
    // Codes with an empty value are left out, so a work without code values gives an empty object.
    for (const auto& value : work.codeValues)
        if (!value.value.empty()) codeValues[value.codeName] = value.value;
    Json json = {
        {"code", work.code},
        {"name", work.info.name},
        {"type", work.workType},
        {"calendar", work.calendarCode},
        {"plannedDuration", SpanJson(t.plannedDuration, place("plannedDuration"))},
        {"constraintKind", t.constraintKind},
        {"constraintDate", DateJson(t.constraintDate, place("constraintDate"))},
        {"started", t.started},
        {"finished", t.finished},
        {"actualStart", DateJson(t.actualStart, place("actualStart"))},
        {"actualFinish", DateJson(t.actualFinish, place("actualFinish"))},
        {"remainingDuration", SpanJson(t.remainingDuration, place("remainingDuration"))},
        {"actualDuration", SpanJson(t.actualDuration, place("actualDuration"))},
        {"percentComplete", t.percentComplete},
        {"codeValues", codeValues},
        {"plannedStart", DateJson(t.plannedStart, place("plannedStart"))},
        {"plannedFinish", DateJson(t.plannedFinish, place("plannedFinish"))},
        {"earlyStart", DateJson(t.earlyStart, place("earlyStart"))},
        {"earlyFinish", DateJson(t.earlyFinish, place("earlyFinish"))},
        {"lateStart", DateJson(t.lateStart, place("lateStart"))},
        {"lateFinish", DateJson(t.lateFinish, place("lateFinish"))},
        {"totalFloat", SpanJson(t.totalFloat, place("totalFloat"))},
        {"freeFloat", SpanJson(t.freeFloat, place("freeFloat"))},
        {"critical", work.critical},
        {"logicStart", t.logicStart},
        {"logicEnd", t.logicEnd},
    };
    // A sub-project holds its "expanded" flag and then the same three lists as the main network,
    // side by side in one object. Another kind of work gets an explicit null.
    if (const CChildProject* child = work.AsChildProject()) {
        Json sub = {{"expanded", child->expanded}};
        // The prefix ends with a dot so list names can be appended directly: work "works[0]" gives
        // "works[0].subproject.", and its second inner work "works[0].subproject.works[1]".
        Json network = NetworkJson(child->network, path + ".subproject.");
        for (auto it = network.begin(); it != network.end(); ++it) sub[it.key()] = std::move(*it);
        json["subproject"] = std::move(sub);
    } else {
        json["subproject"] = nullptr;
    }
    return json;
}

// `prefix` is the JSON path of the object that holds the three lists, with its dot.
Json NetworkJson(const CBaseProject& network, const std::string& prefix) {
    Json works = Json::array();
    Json relations = Json::array();
    // Map order (codes in value order) rather than `works`: the same plan always gives the
    // same text, however it was edited.
    for (const auto& [code, work] : network.workMap) {
        works.push_back(WorkJson(*work, CJsonMembers::ElementPath(prefix + "works", works.size())));
        // Relations are gathered from the predecessor's side, through the successor lists, into
        // one list for the network. Those inside a sub-project go into that sub-project's own
        // list.
        for (const auto& entry : work->successors) {
            // Taken before the push, so it is the index of the entry being built. The message
            // counts from 1 and the path from 0: the first relation is “第1个关系” at
            // "relations[0].lag".
            const size_t index = relations.size();
            const auto place = [&prefix, index] {
                return CJsonMembers::PlaceText(
                    "第" + IntToText(static_cast<long long>(index + 1)) + "个关系",
                    CJsonMembers::ElementPath(prefix + "relations", index) + ".lag");
            };
            relations.push_back({{"pred", code},
                                 {"succ", entry->code},
                                 {"type", RelationTypeName(entry->relationType)},
                                 {"lag", SpanJson(entry->lag, place)}});
        }
    }
    return {{"calendars", CalendarsJson(network.calendars, prefix + "calendars")},
            {"works", std::move(works)},
            {"relations", std::move(relations)}};
}

// The JSON type keeps insertion order, so the order of the assignments here is the order in the
// text: format and version, the project fields, then the lists.
Json PlanJson(const CMainProject& project) {
    const CPlanInfo& info = project.planInfo;
    Json about = Json::object();
    // The reader refuses a blank name given; left out, the plan is read without one again.
    if (!CProjectInfoDialogModel::IsNameMissing(info.projectName)) about["name"] = info.projectName;
    about["start"] = RequiredDateJson(
        info.startDate, [] { return std::string("project.start"); }, kStartRequired);
    about["timeUnit"] = TimeUnitName(info.timeUnit);
    about["contractor"] = info.contractor;
    about["designer"] = info.designer;
    about["owner"] = info.owner;
    about["supervisor"] = info.supervisor;
    about["briefInfo"] = info.briefInfo;
    about["finish"] = DateJson(info.finishDate, [] { return std::string("project.finish"); });
    about["duration"] = (info.finishDate - info.startDate).days;
    Json json = {{"format", kPlanJsonFormat}, {"version", kPlanJsonVersion}};
    json["project"] = std::move(about);
    // An empty prefix puts the main network's lists at the top level, beside "project".
    Json network = NetworkJson(project, "");
    for (auto it = network.begin(); it != network.end(); ++it) json[it.key()] = std::move(*it);
    return json;
}

}  // namespace

CPlanJsonText CPlanJsonWriter::Write(const CMainProject& project) const {
    CPlanJsonText result;
    try {
        // Texts read from a plan file are already valid UTF-8; replacing keeps export total.
        result.text = PlanJson(project).dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    } catch (const CPlanJsonError& e) {
        result.error = e.what();
    }
    return result;
}

}  // namespace tarnevo
