/*
 * Converts between spans in days and counts of the plan's unit, and shifts finishes between stored
 * and shown form.
 */
#include "base/TimeUnit.h"

#include <cmath>

namespace tarnevo {

long WholeUnits(double days, ETimeUnit unit) {
    if (unit == ETimeUnit::Day) return static_cast<long>(std::trunc(days));
    // Five hours held as 4.9999999 would truncate to 4; the guard lifts it past 5.
    const double hours = std::fabs(days) * 24.0 + kHourRoundingGuard;
    const long whole = static_cast<long>(std::trunc(hours));
    return days < 0 ? -whole : whole;
}

CSpan OneUnit(ETimeUnit unit) { return unit == ETimeUnit::Day ? CSpan(1.0) : CSpan(1.0 / 24.0); }

CSpan UnitsToSpan(double units, ETimeUnit unit) {
    return unit == ETimeUnit::Day ? CSpan(units) : CSpan(units / 24.0);
}

CDateTime FinishForDisplay(const CDateTime& storedFinish, ETimeUnit unit) {
    if (!storedFinish.IsValid() || storedFinish.IsNoDate()) return storedFinish;
    return storedFinish - OneUnit(unit);
}

// Inverse of FinishForDisplay: in days, a finish shown as the 10th is stored as the 11th.
CDateTime FinishForStorage(const CDateTime& shownFinish, ETimeUnit unit) {
    if (!shownFinish.IsValid() || shownFinish.IsNoDate()) return shownFinish;
    return shownFinish + OneUnit(unit);
}

const char* UnitText(ETimeUnit unit) { return unit == ETimeUnit::Day ? "天" : "小时"; }

}  // namespace tarnevo
