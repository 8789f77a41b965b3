/*
 * Computes early dates by walking the works forward, then late dates, floats and critical flags by
 * walking them backward. The constructor prepares scratch arrays indexed by slot, through which
 * each work reads what its neighbours have settled, so a predecessor has to stand before its
 * successor in `works`. Between the passes the caller stores the returned finish in the plan
 * information, where the backward pass looks for it. A sub-project work runs the same passes on
 * its inner network with scratch of its own, sharing only the calendar tables.
 */
#include "schedule/NetworkPasses.h"

#include <cmath>
#include <optional>

#include "model/BaseProject.h"
#include "model/ChildProject.h"
#include "model/RelationType.h"
#include "schedule/LinearDates.h"
#include "schedule/WorkTimeTable.h"
#include "schedule/WorkTimeTables.h"

namespace tarnevo {

namespace {

// "max" and "min" keep the current value on equality: a candidate wins only when strictly
// later (earlier).
void Raise(double& value, double candidate) {
    if (candidate > value) value = candidate;
}
void Lower(double& value, double candidate) {
    if (candidate < value) value = candidate;
}

// A type that is none of the four fails both this test and BindsFinish, which is how the passes
// recognise a relation that sets no dates.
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

// An actual start outranks the constraint, whose date is not looked at once the work has started.
// Either can only push the early start later: an actual start before the date the predecessors
// allow changes nothing.
void ApplyStartRules(const CTimeInfo& time, double& earlyStart) {
    if (time.started) {
        Raise(earlyStart, Linear(time.actualStart));
        return;
    }
    const int32_t kind = time.constraintKind;
    if (kind == 2 || kind == 6 || kind == 1) Raise(earlyStart, Linear(time.constraintDate));
}

// Where the running project finish and the running earliest late start begin.
double FirstRunningFinish() {
    return Linear(CDateTime::FromCivil(100, 1, 1, 0, 0, 1));
}
// Nothing lowers this value in an empty network, so BackwardPass returns it as it is;
// BackwardSubProject has a case for that.
double LastLateStart() {
    return Linear(CDateTime::FromCivil(9999, 12, 31));
}

}  // namespace

CNetworkPasses::CNetworkPasses(CBaseProject& network, ETimeUnit unit, CWorkTimeTables& tables,
                               Scratch& scratch)
    : network_(network),
      unit_(unit),
      tables_(tables),
      links_(scratch.links),
      calendars_(scratch.calendars),
      placed_(scratch.placed),
      lateStart_(scratch.lateStart),
      lateFinish_(scratch.lateFinish) {
    links_.Build(network_);
    // A plan counts in one unit: inner networks follow the main project's.
    network_.planInfo.timeUnit = unit;
    if (network_.calendars.Unit() != unit) network_.calendars.SetUnit(unit);
    const size_t count = network_.works.size();
    // Resizing leaves the last run's numbers in place. They do no harm as long as the works stand
    // in relation order, since each slot is then written before a neighbour reads it.
    calendars_.resize(count);
    placed_.resize(count);
    lateStart_.resize(count);
    lateFinish_.resize(count);
    const std::string* lastCode = nullptr;
    CWorkTimeTable* lastTable = nullptr;
    for (size_t slot = 0; slot < count; ++slot) {
        const CWork& work = *network_.works[slot];
        // Neighbouring works mostly share a calendar: look it up only when the code changes.
        if (!lastCode || *lastCode != work.calendarCode) {
            // The table's address is held through both passes, so looking up further calendars
            // must not move or drop it.
            lastTable = &tables_.For(network_.calendars.GetCalendar(work.calendarCode));
            lastCode = &work.calendarCode;
        }
        calendars_[slot] = lastTable;
    }
}

// Gives the dates the neighbours see. With early start 10, late start 14, no actual start and no
// constraint, a planned start of 12 shows the work at 12 with its finish counted from there; a
// planned start of 15 lies outside, so the early dates stand.
CNetworkPasses::Placed CNetworkPasses::Place(const CWork& work, size_t slot, double earlyStart,
                                             double earlyFinish, double lateStart) const {
    const CTimeInfo& time = work.timeInfo;
    const EPlacement placement = Placement(time, earlyStart, lateStart);
    if (placement == EPlacement::Early) return {earlyStart, earlyFinish};
    const double start = Linear(PlacedStart(time, placement));
    // A sub-project's duration is the calendar span of its inner network, not working time.
    if (work.AsChildProject()) return {start, start + time.plannedDuration.days};
    return {start, calendars_[slot]->AddWorkTime(start, ScheduledDuration(time).days)};
}

CDateTime CNetworkPasses::ForwardPass() {
    double projectFinish = FirstRunningFinish();
    for (size_t slot = 0; slot < network_.works.size(); ++slot) {
        CWork& work = *network_.works[slot];
        if (work.AsChildProject())
            ForwardSubProject(slot);
        else
            ForwardWork(slot);
        const CTimeInfo& time = work.timeInfo;
        const double earlyFinish = Linear(time.earlyFinish);
        Raise(projectFinish, earlyFinish);
        // The late start is still the previous calculation's here.
        placed_[slot] =
            Place(work, slot, Linear(time.earlyStart), earlyFinish, Linear(time.lateStart));
    }
    // A network without works finishes on its start date and so gets a zero duration.
    Raise(projectFinish, Linear(network_.planInfo.startDate));
    return DateOfLinear(projectFinish);
}

// Carries a start bound and a finish bound through the relations, turning each limit into both by
// moving it by the duration. On a calendar without rest days, with project start 0, duration 3 and
// an FF predecessor finishing at 10 with no lag, the start becomes 7 and the finish 10.
void CNetworkPasses::ForwardWork(size_t slot) {
    CWork& work = *network_.works[slot];
    CTimeInfo& time = work.timeInfo;
    CWorkTimeTable& calendar = *calendars_[slot];
    const double projectStart = Linear(network_.planInfo.startDate);
    // Cleared before the duration is read, so that an auxiliary work is timed with zero length
    // whatever span its fields held.
    if (work.workType == WorkType::Auxiliary) {
        time.plannedDuration = CSpan();
        time.actualDuration = CSpan();
    }
    const double duration = ScheduledDuration(time).days;
    double earlyStart = projectStart;
    double finishBound = calendar.AddWorkTime(projectStart, duration);
    for (const CNetworkLinks::Link& link : links_.Predecessors(slot)) {
        if (!(BindsStart(link.type) || BindsFinish(link.type))) continue;
        // Lags are plain calendar spans.
        const Placed& before = placed_[link.slot];
        const double allowed =
            (FromFinish(link.type) ? before.finish : before.start) + link.lag.days;
        const bool startBound = BindsStart(link.type);
        Raise(earlyStart, startBound ? allowed : calendar.AddWorkTime(allowed, -duration));
        Raise(finishBound, startBound ? calendar.AddWorkTime(allowed, duration) : allowed);
    }
    ApplyStartRules(time, earlyStart);
    time.earlyStart = DateOfLinear(earlyStart);
    time.logicStart = 0;
    time.logicEnd = time.logicLength;
    double earlyFinish = finishBound;
    // The start rules may have moved the start past the one behind finishBound, so the finish is
    // counted again from the final start and the later one wins.
    Raise(earlyFinish, calendar.AddWorkTime(earlyStart, duration));
    if (time.constraintKind == 7 || time.constraintKind == 3)
        Raise(earlyFinish, Linear(time.constraintDate));
    time.earlyFinish = DateOfLinear(earlyFinish);
}

// The early start must be settled first, because the inner network starts on it. The inner finish
// then gives this work its finish and duration in elapsed days: start 10 and inner finish 17 make
// 7, rest days included.
void CNetworkPasses::ForwardSubProject(size_t slot) {
    CWork& work = *network_.works[slot];
    CTimeInfo& time = work.timeInfo;
    double earlyStart = Linear(network_.planInfo.startDate);
    for (const CNetworkLinks::Link& link : links_.Predecessors(slot)) {
        // Only FS and SS may lead into a sub-project.
        if (!BindsStart(link.type)) continue;
        const Placed& before = placed_[link.slot];
        Raise(earlyStart, (FromFinish(link.type) ? before.finish : before.start) + link.lag.days);
    }
    ApplyStartRules(time, earlyStart);
    time.earlyStart = DateOfLinear(earlyStart);

    CBaseProject& inner = work.AsChildProject()->network;
    inner.planInfo.startDate = time.earlyStart;
    // The outer arrays are indexed by the outer works and still in use, so the inner network needs
    // its own.
    Scratch innerScratch;
    const CDateTime innerFinish = CNetworkPasses(inner, unit_, tables_, innerScratch).ForwardPass();
    inner.planInfo.finishDate = innerFinish;
    inner.planInfo.duration = innerFinish - time.earlyStart;
    time.earlyFinish = innerFinish;
    time.plannedDuration = innerFinish - time.earlyStart;
}

CDateTime CNetworkPasses::BackwardPass() {
    double earliestLateStart = LastLateStart();
    // The decrement sits in the test, so the unsigned slot runs from the last work down to 0 and
    // an empty network skips the loop.
    for (size_t slot = network_.works.size(); slot-- > 0;) {
        CWork& work = *network_.works[slot];
        BackwardWork(slot);
        const CTimeInfo& time = work.timeInfo;
        lateStart_[slot] = Linear(time.lateStart);
        lateFinish_[slot] = Linear(time.lateFinish);
        Lower(earliestLateStart, lateStart_[slot]);
        // Placed again because the new late start can let a planned start or constraint date in or
        // shut it out. The early dates are read after BackwardWork, which may replace them.
        placed_[slot] =
            Place(work, slot, Linear(time.earlyStart), Linear(time.earlyFinish), lateStart_[slot]);
    }
    return DateOfLinear(earliestLateStart);
}

// Late finish follows the successors' late dates, free float their placed dates. With early finish
// 8, project finish 20 and an FS successor of lag 1, late start 15 and placed start 12, the late
// finish is 14, the total float 6 and the free float 11 - 8 = 3.
void CNetworkPasses::BackwardWork(size_t slot) {
    CWork& work = *network_.works[slot];
    CTimeInfo& time = work.timeInfo;
    CWorkTimeTable& calendar = *calendars_[slot];
    const double projectFinish = Linear(network_.planInfo.finishDate);
    const double earlyStart = Linear(time.earlyStart);
    const double earlyFinish = Linear(time.earlyFinish);
    const double duration = ScheduledDuration(time).days;
    double lateFinish = projectFinish;
    double freeFloat = projectFinish - earlyFinish;
    for (const CNetworkLinks::Link& link : links_.Successors(slot)) {
        // A relation of another type leaves the late finish alone but allows no free float.
        if (!(BindsStart(link.type) || BindsFinish(link.type))) {
            Lower(freeFloat, 0.0);
            continue;
        }
        const Placed& seen = placed_[link.slot];
        const bool successorFinish = BindsFinish(link.type);
        const double bound =
            (successorFinish ? lateFinish_[link.slot] : lateStart_[link.slot]) - link.lag.days;
        const double shown = (successorFinish ? seen.finish : seen.start) - link.lag.days;
        // FS and FF bind this work's finish, SS and SF its start.
        const bool bindsOwnFinish = FromFinish(link.type);
        Lower(lateFinish, bindsOwnFinish ? bound : calendar.AddWorkTime(bound, duration));
        Lower(freeFloat, shown - (bindsOwnFinish ? earlyFinish : earlyStart));
    }
    Lower(lateFinish, projectFinish);
    // Applied after the successors' limits, so the date of kind 3 wins over an earlier one.
    if (time.constraintKind == 3) Raise(lateFinish, Linear(time.constraintDate));
    time.lateFinish = DateOfLinear(lateFinish);
    // The order matters: free float is first held at zero or more, then capped by the total float,
    // so it turns negative when the late finish lies before the early finish.
    Raise(freeFloat, 0.0);
    Lower(freeFloat, lateFinish - earlyFinish);
    time.freeFloat = CSpan(freeFloat);

    // The inner pass reads time.lateFinish, which must be stored by now. The early return also
    // keeps kinds 4 and 9 from acting on a sub-project.
    if (work.AsChildProject()) {
        time.lateStart = BackwardSubProject(slot);
        SetFloat(work, lateFinish, earlyFinish);
        return;
    }
    double lateStart = calendar.AddWorkTime(lateFinish, -duration);
    Raise(lateStart, earlyStart);
    const double limit = Linear(time.constraintDate);
    // Only the late start moves to the date; the late finish stays, so the total float does not
    // shrink.
    if (time.constraintKind == 4 && lateStart > limit && limit > earlyStart) lateStart = limit;
    time.lateStart = DateOfLinear(lateStart);
    SetFloat(work, lateFinish, earlyFinish);
    // The floats were taken from the old early dates, so they still show the room there was before
    // this move.
    if (time.constraintKind == 9) {
        time.earlyStart = time.lateStart;
        time.earlyFinish = time.lateFinish;
    }
}

// The inner start date stays as the forward pass set it. With start 10, inner finish 17 and late
// finish 20, the inner plan's duration becomes 10 while the work's plannedDuration remains 7.
CDateTime CNetworkPasses::BackwardSubProject(size_t slot) {
    CTimeInfo& time = network_.works[slot]->timeInfo;
    CBaseProject& inner = network_.works[slot]->AsChildProject()->network;
    inner.planInfo.finishDate = time.lateFinish;
    inner.planInfo.duration = time.lateFinish - inner.planInfo.startDate;
    Scratch innerScratch;
    const CDateTime innerLateStart =
        CNetworkPasses(inner, unit_, tables_, innerScratch).BackwardPass();
    // An empty inner network has no late start of its own; its span is zero, so it may start
    // as late as it finishes.
    return inner.works.empty() ? time.lateFinish : innerLateStart;
}

void CNetworkPasses::SetFloat(CWork& work, double lateFinish, double earlyFinish) const {
    CTimeInfo& time = work.timeInfo;
    time.totalFloat = CSpan(lateFinish - earlyFinish);
    // Critical below half a unit, so negative floats are critical too. Counted in whole
    // seconds, as dates are shown: a float of exactly half an hour, held as a fraction of a
    // day, must not slip below the threshold.
    const double halfUnitSeconds = unit_ == ETimeUnit::Day ? 43200.0 : 1800.0;
    // A float of 0.4 days is 34560 seconds: critical when the plan counts in days, not when it
    // counts in hours.
    work.critical = std::round(time.totalFloat.days * 86400.0) < halfUnitSeconds ? 1 : 0;
}

}  // namespace tarnevo
