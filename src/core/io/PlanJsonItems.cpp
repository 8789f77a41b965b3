/*
 * Moves the JSON members of a work into a CWork that already holds values, which serve as the
 * fallback for absent members. ReadWorkMembers takes the plain members first, then the time
 * record, checks the resulting progress and ends with the classification codes. Values are written
 * as they are read, so a refusal, thrown as CPlanJsonError, can leave the work partly changed.
 */
#include "io/PlanJsonItems.h"

#include <algorithm>

#include "io/PlanJsonError.h"
#include "io/PlanJsonNames.h"
#include "model/BaseProject.h"

namespace tarnevo {

namespace {

[[noreturn]] void Refuse(const std::string& text) {
    throw CPlanJsonError(text);
}

// The reading order matters: later fallbacks are computed from the durations and dates stored a
// few lines before.
void ReadTimes(CJsonMembers& members, CTimeInfo& time, bool derivedDuration) {
    const std::string place = members.Place();
    // As leaving the planned field of the work dialog: without progress the remaining time
    // is the planned duration.
    const bool noProgress = time.percentComplete == 0;
    const bool plannedGiven = members.Find("plannedDuration") != nullptr;
    time.plannedDuration = members.Span("plannedDuration", time.plannedDuration);
    if (time.plannedDuration.days < 0) Refuse(place + "的计划持续时间不能为负数。");
    // With a planned duration of 10 days given and no remaining time, a work at 0 percent gets 10
    // days remaining, while one at 40 percent keeps what it had. The percentage meant is the one
    // held on entry, as "percentComplete" is read further down.
    time.remainingDuration =
        members.Span("remainingDuration",
                     plannedGiven && noProgress ? time.plannedDuration : time.remainingDuration);
    if (time.remainingDuration.days < 0) Refuse(place + "的剩余时间不能为负数。");
    // This can refuse a member that was not given: a work at 40 percent with 8 days remaining
    // rejects a new planned duration of 5 unless the remaining time is lowered with it.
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
    // The rest of the record is what the calculation reads before it writes it again; a date
    // not given follows the ones it derives from when those were.
    const bool startGiven = members.Find("earlyStart") != nullptr;
    time.earlyStart = members.Date("earlyStart", time.earlyStart);
    const bool finishGiven = members.Find("earlyFinish") != nullptr;
    // Given an early start of 1 March and 5 planned days, the early and late finish both become 6
    // March and the late start 1 March, unless they are given too. It is a plain sum that consults
    // no calendar.
    time.earlyFinish = members.Date("earlyFinish", startGiven || plannedGiven
                                                       ? time.earlyStart + time.plannedDuration
                                                       : time.earlyFinish);
    time.lateStart = members.Date("lateStart", startGiven ? time.earlyStart : time.lateStart);
    time.lateFinish =
        members.Date("lateFinish", startGiven || plannedGiven || finishGiven ? time.earlyFinish
                                                                             : time.lateFinish);
    time.plannedStart = members.Date("plannedStart", time.plannedStart);
    time.plannedFinish = members.Date("plannedFinish", time.plannedFinish);
    time.totalFloat = members.Span("totalFloat", time.totalFloat);
    time.freeFloat = members.Span("freeFloat", time.freeFloat);
}

// The work's own list decides which codes may be named, and the network's definition of the code
// decides which values are allowed. Codes not mentioned keep their value.
void ReadCodeValues(const CBaseProject& network, CJsonMembers& members, CWork& work) {
    const CJsonMembers::Json* values = members.Find("codeValues");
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
        // An empty value passes without a lookup, so a code can be cleared even where the network
        // defines no values for it.
        const bool known =
            value.empty() || (code != network.codes.end() &&
                              std::any_of((*code)->values.begin(), (*code)->values.end(),
                                          [&](const auto& v) { return v->value == value; }));
        if (!known) Refuse(place + "：分类码“" + name + "”没有值“" + value + "”。");
        entry->value = value;
    }
}

}  // namespace

void CheckProgress(const std::string& place, const CWork& work) {
    const CTimeInfo& time = work.timeInfo;
    // Only a work with nothing to do finishes unstarted: the work dialog leaves an auxiliary
    // or zero-length work so.
    const bool nothingToDo = work.workType == 1 || time.plannedDuration.days <= 0;
    if (time.finished && !time.started && !nothingToDo)
        Refuse(place + "已完成（finished 为 1）却未开始（started 为 0）。");
    // The dates are compared when both flags are set and both dates are present; equal dates pass.
    if (time.started && time.finished && !time.actualStart.IsNoDate() &&
        !time.actualFinish.IsNoDate() && time.actualFinish < time.actualStart)
        Refuse(place + "的实际开始时间晚于实际完成时间。");
}

void ReadWorkMembers(CJsonMembers& members, const CBaseProject& network, CWork& work,
                     bool holdsNetwork) {
    work.info.name = members.Text("name", work.info.name);
    // Must be read before the times, since type 1 lifts the bound on the remaining time and
    // excuses a finish without a start.
    work.workType = members.Int("type", work.workType, 0, 2);
    work.calendarCode = members.Text("calendar", work.calendarCode);
    // Checked even when the member is absent, so a calendar the work already carried must exist in
    // this network too.
    if (!network.calendars.Contains(work.calendarCode))
        members.Fail("calendar", "日历“" + work.calendarCode + "”不存在。");
    ReadTimes(members, work.timeInfo, work.workType == 1 || holdsNetwork);
    CheckProgress(members.Place(), work);
    ReadCodeValues(network, members, work);
    // Calculated results are accepted but not used, so the caller's check for unknown members does
    // not refuse them.
    for (const char* computed : {"critical", "logicStart", "logicEnd"}) members.Skip(computed);
}

int32_t ReadRelationType(CJsonMembers& members, const std::string& member, int32_t fallback) {
    // An absent member takes the fallback through its name and back, so a fallback outside 0 to 3
    // comes out as 0 (FS).
    const std::string name = members.Text(member, RelationTypeName(fallback));
    const int32_t type = RelationTypeFromName(name);
    if (type < 0) members.Fail(member, "未知的关系类型“" + name + "”，应为 FS、FF、SF 或 SS。");
    return type;
}

}  // namespace tarnevo
