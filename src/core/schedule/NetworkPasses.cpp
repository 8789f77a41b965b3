#include "schedule/NetworkPasses.h"

#include <cmath>
#include <optional>

#include "model/BaseProject.h"
#include "model/ChildProject.h"
#include "model/RelationType.h"
#include "schedule/WorkTimeTable.h"
#include "schedule/WorkTimeTables.h"

namespace tarnevo {

namespace {

// "max" and "min" keep the current value on equality: a candidate wins only when strictly
// later (earlier).
void Raise(CDateTime& value, const CDateTime& candidate) {
    if (candidate > value) value = candidate;
}
void Lower(CDateTime& value, const CDateTime& candidate) {
    if (candidate < value) value = candidate;
}

// Lags are plain calendar spans; only their length counts.
CDateTime Plus(const CDateTime& date, const CSpan& lag) {
    return date + CSpan(lag.days);
}
CDateTime Minus(const CDateTime& date, const CSpan& lag) {
    return date - CSpan(lag.days);
}

bool BindsStart(int32_t type) {
    return type == RelationType::FS || type == RelationType::SS;
}
bool BindsFinish(int32_t type) {
    return type == RelationType::FF || type == RelationType::SF;
}
// Whether the relation reads the other work's finish (FS, FF) rather than its start.
bool FromFinish(int32_t type) {
    return type == RelationType::FS || type == RelationType::FF;
}

// The date a predecessor's placed dates allow through a relation: a start for FS and SS, a
// finish for FF and SF.
CDateTime Allowed(int32_t type, const CPlacedDates& predecessor, const CSpan& lag) {
    return Plus(FromFinish(type) ? predecessor.finish : predecessor.start, lag);
}

void ApplyStartRules(const CTimeInfo& time, CDateTime& earlyStart) {
    if (time.started) {
        Raise(earlyStart, time.actualStart);
        return;
    }
    const int32_t kind = time.constraintKind;
    if (kind == 2 || kind == 6 || kind == 1) Raise(earlyStart, time.constraintDate);
}

// Where the running project finish and the running earliest late start begin.
CDateTime FirstRunningFinish() {
    return CDateTime::FromCivil(100, 1, 1, 0, 0, 1);
}
CDateTime LastLateStart() {
    return CDateTime::FromCivil(9999, 12, 31);
}

}  // namespace

CNetworkPasses::CNetworkPasses(CBaseProject& network, ETimeUnit unit, CWorkTimeTables& tables)
    : network_(network), unit_(unit), tables_(tables) {
    // A plan counts in one unit: inner networks follow the main project's.
    network_.planInfo.timeUnit = unit;
    if (network_.calendars.Unit() != unit) network_.calendars.SetUnit(unit);
    const size_t count = network_.works.size();
    calendars_.resize(count);
    placed_.resize(count);
    const std::string* lastCode = nullptr;
    CWorkTimeTable* lastTable = nullptr;
    for (size_t slot = 0; slot < count; ++slot) {
        CWork& work = *network_.works[slot];
        work.calcSlot = static_cast<int32_t>(slot);
        // Neighbouring works mostly share a calendar: look it up only when the code changes.
        if (!lastCode || *lastCode != work.calendarCode) {
            lastTable = &tables_.For(network_.calendars.GetCalendar(work.calendarCode));
            lastCode = &work.calendarCode;
        }
        calendars_[slot] = lastTable;
    }
}

CDateTime CNetworkPasses::ForwardPass() {
    const CDateTime projectStart = network_.planInfo.startDate;
    CDateTime projectFinish = FirstRunningFinish();
    for (size_t slot = 0; slot < network_.works.size(); ++slot) {
        CWork& work = *network_.works[slot];
        CTimeInfo& time = work.timeInfo;
        CWorkTimeTable& calendar = *calendars_[slot];
        if (work.AsChildProject()) {
            ForwardSubProject(slot);
        } else {
            if (work.workType == WorkType::Auxiliary) {
                time.plannedDuration = CSpan();
                time.actualDuration = CSpan();
            }
            const CSpan duration = ScheduledDuration(time);
            CDateTime earlyStart = projectStart;
            CDateTime finishBound = calendar.AddWorkTime(projectStart, duration);
            for (const auto& entry : work.predecessors) {
                const CWork* predecessor = entry->work;
                const int32_t type = entry->relationType;
                if (!predecessor || !(BindsStart(type) || BindsFinish(type))) continue;
                const CDateTime allowed = Allowed(type, placed_[predecessor->calcSlot], entry->lag);
                const bool startBound = BindsStart(type);
                const CDateTime start =
                    startBound ? allowed : calendar.AddWorkTime(allowed, -duration);
                const CDateTime finish =
                    startBound ? calendar.AddWorkTime(allowed, duration) : allowed;
                Raise(earlyStart, start);
                Raise(finishBound, finish);
            }
            ApplyStartRules(time, earlyStart);
            time.earlyStart = earlyStart;
            time.logicStart = 0;
            time.logicEnd = time.logicLength;
            CDateTime earlyFinish = finishBound;
            Raise(earlyFinish, calendar.AddWorkTime(earlyStart, duration));
            if (time.constraintKind == 7 || time.constraintKind == 3)
                Raise(earlyFinish, time.constraintDate);
            time.earlyFinish = earlyFinish;
        }
        Raise(projectFinish, time.earlyFinish);
        placed_[slot] = GetPlacedDates(work, calendar);
    }
    Raise(projectFinish, projectStart);
    return projectFinish;
}

void CNetworkPasses::ForwardSubProject(size_t slot) {
    CWork& work = *network_.works[slot];
    CTimeInfo& time = work.timeInfo;
    CDateTime earlyStart = network_.planInfo.startDate;
    for (const auto& entry : work.predecessors) {
        // Only FS and SS may lead into a sub-project.
        if (!entry->work || !BindsStart(entry->relationType)) continue;
        Raise(earlyStart, Allowed(entry->relationType, placed_[entry->work->calcSlot], entry->lag));
    }
    ApplyStartRules(time, earlyStart);
    time.earlyStart = earlyStart;

    CBaseProject& inner = work.AsChildProject()->network;
    inner.planInfo.startDate = earlyStart;
    const CDateTime innerFinish = CNetworkPasses(inner, unit_, tables_).ForwardPass();
    inner.planInfo.finishDate = innerFinish;
    inner.planInfo.duration = innerFinish - earlyStart;
    time.earlyFinish = innerFinish;
    time.plannedDuration = innerFinish - earlyStart;
}

CDateTime CNetworkPasses::BackwardPass() {
    const CDateTime projectFinish = network_.planInfo.finishDate;
    CDateTime earliestLateStart = LastLateStart();
    for (size_t slot = network_.works.size(); slot-- > 0;) {
        CWork& work = *network_.works[slot];
        CTimeInfo& time = work.timeInfo;
        CWorkTimeTable& calendar = *calendars_[slot];
        const CSpan duration = ScheduledDuration(time);
        CDateTime lateFinish = projectFinish;
        CSpan freeFloat = projectFinish - time.earlyFinish;
        for (const auto& entry : work.successors) {
            const CWork* successor = entry->work;
            if (!successor) continue;
            const int32_t type = entry->relationType;
            if (!(BindsStart(type) || BindsFinish(type))) {
                if (CSpan() < freeFloat) freeFloat = CSpan();
                continue;
            }
            const CTimeInfo& next = successor->timeInfo;
            const CPlacedDates& seen = placed_[successor->calcSlot];
            const bool successorFinish = BindsFinish(type);
            const CDateTime bound =
                Minus(successorFinish ? next.lateFinish : next.lateStart, entry->lag);
            const CDateTime shown = Minus(successorFinish ? seen.finish : seen.start, entry->lag);
            // FS and FF bind this work's finish, SS and SF its start.
            const bool bindsOwnFinish = FromFinish(type);
            Lower(lateFinish, bindsOwnFinish ? bound : calendar.AddWorkTime(bound, duration));
            const CSpan candidate = shown - (bindsOwnFinish ? time.earlyFinish : time.earlyStart);
            if (candidate < freeFloat) freeFloat = candidate;
        }
        Lower(lateFinish, projectFinish);
        if (time.constraintKind == 3) Raise(lateFinish, time.constraintDate);
        time.lateFinish = lateFinish;
        if (freeFloat < CSpan()) freeFloat = CSpan();
        const CSpan floatRoom = lateFinish - time.earlyFinish;
        if (freeFloat > floatRoom) freeFloat = floatRoom;
        time.freeFloat = freeFloat;

        CDateTime lateStart;
        if (work.AsChildProject()) {
            lateStart = BackwardSubProject(slot);
        } else {
            lateStart = calendar.AddWorkTime(lateFinish, -duration);
            Raise(lateStart, time.earlyStart);
            const CDateTime& limit = time.constraintDate;
            if (time.constraintKind == 4 && lateStart > limit && limit > time.earlyStart)
                lateStart = limit;
            time.lateStart = lateStart;
        }
        SetFloat(slot);
        if (time.constraintKind == 9 && !work.AsChildProject()) {
            time.earlyStart = time.lateStart;
            time.earlyFinish = time.lateFinish;
        }
        Lower(earliestLateStart, time.lateStart);
        placed_[slot] = GetPlacedDates(work, calendar);
    }
    return earliestLateStart;
}

CDateTime CNetworkPasses::BackwardSubProject(size_t slot) {
    CWork& work = *network_.works[slot];
    CTimeInfo& time = work.timeInfo;
    CBaseProject& inner = work.AsChildProject()->network;
    inner.planInfo.finishDate = time.lateFinish;
    inner.planInfo.duration = time.lateFinish - inner.planInfo.startDate;
    const CDateTime innerLateStart = CNetworkPasses(inner, unit_, tables_).BackwardPass();
    // An empty inner network has no late start of its own; its span is zero, so it may start
    // as late as it finishes.
    time.lateStart = inner.works.empty() ? time.lateFinish : innerLateStart;
    return time.lateStart;
}

void CNetworkPasses::SetFloat(size_t slot) {
    CWork& work = *network_.works[slot];
    CTimeInfo& time = work.timeInfo;
    time.totalFloat = time.lateFinish - time.earlyFinish;
    // Critical below half a unit, so negative floats are critical too. Counted in whole
    // seconds, as dates are shown: a float of exactly half an hour, held as a fraction of a
    // day, must not slip below the threshold.
    const double halfUnitSeconds = unit_ == ETimeUnit::Day ? 43200.0 : 1800.0;
    work.critical = std::round(time.totalFloat.days * 86400.0) < halfUnitSeconds ? 1 : 0;
}

}  // namespace tarnevo
