/*
 * Owns the calendars in a map keyed by code and keeps one more, fallback_, outside it for lookups
 * that find nothing. Changes of unit or plan range go to the map and to fallback_ alike, so an
 * answer from the fallback counts in the same unit as the rest. The query methods pass through
 * GetCalendar and therefore accept unknown codes, while Find returns null for them.
 */
#include "schedule/CalendarSet.h"

namespace tarnevo {

CCalendarSet::CCalendarSet(ETimeUnit unit)
    : unit_(unit), fallback_(unit, kDefaultCode, kDefaultName) {}

CCalendarSet::CCalendarSet(const CCalendarSet& other)
    : unit_(other.unit_), fallback_(other.fallback_) {
    // Each calendar is cloned, so edits to the copy do not reach the source.
    for (const auto& [code, calendar] : other.calendars_)
        calendars_.emplace(code, std::make_unique<CCalendarData>(*calendar));
}

CCalendarSet& CCalendarSet::operator=(const CCalendarSet& other) {
    // The copy is complete before this set changes, so a failed allocation leaves it as it was.
    // The temporary selects the move assignment, which avoids recursion.
    if (this != &other) *this = CCalendarSet(other);
    return *this;
}

void CCalendarSet::CreateDefault(const CDateTime& planStart, const CSpan& planSpan) {
    calendars_.clear();
    auto calendar = std::make_unique<CCalendarData>(unit_, kDefaultCode, kDefaultName);
    calendar->SetPlanRange(planStart, planSpan);
    calendars_.emplace(kDefaultCode, std::move(calendar));
    fallback_.SetPlanRange(planStart, planSpan);
}

const CCalendarData& CCalendarSet::GetCalendar(const std::string& code) const {
    // With "1" and "2" held, asking for "3" returns "1".
    if (const CCalendarData* found = Find(code)) return *found;
    if (const CCalendarData* standard = Find(kDefaultCode)) return *standard;
    return fallback_;
}

CCalendarData* CCalendarSet::Find(const std::string& code) {
    auto it = calendars_.find(code);
    return it == calendars_.end() ? nullptr : it->second.get();
}

const CCalendarData* CCalendarSet::Find(const std::string& code) const {
    auto it = calendars_.find(code);
    return it == calendars_.end() ? nullptr : it->second.get();
}

bool CCalendarSet::Add(std::unique_ptr<CCalendarData> calendar) {
    if (!calendar || Contains(calendar->code)) return false;
    calendar->SetUnit(unit_);
    // The key is copied out before the pointer is moved into the map.
    const std::string code = calendar->code;
    calendars_.emplace(code, std::move(calendar));
    return true;
}

bool CCalendarSet::Remove(const std::string& code) {
    if (code == kDefaultCode) return false;
    return calendars_.erase(code) != 0;
}

void CCalendarSet::SetUnit(ETimeUnit unit) {
    unit_ = unit;
    for (auto& entry : calendars_) entry.second->SetUnit(unit);
    fallback_.SetUnit(unit);
}

void CCalendarSet::SetPlanRange(const CDateTime& start, const CSpan& span) {
    for (auto& entry : calendars_) entry.second->SetPlanRange(start, span);
    fallback_.SetPlanRange(start, span);
}

CSpan CCalendarSet::WorkTimeBetween(const std::string& code, const CDateTime& start,
                                    const CDateTime& end) const {
    return GetCalendar(code).WorkTimeBetween(start, end);
}

void CCalendarSet::GetWorkPeriods(const std::string& code, const CDateTime& from,
                                  const CDateTime& to, bool hourSteps,
                                  std::vector<WorkPeriod>& periods) const {
    GetCalendar(code).GetWorkPeriods(from, to, hourSteps, periods);
}

}  // namespace tarnevo
