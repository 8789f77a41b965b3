/*
 * Places instants on the grid by rounding them to whole seconds from day 0 and then dividing with
 * floor, so that negative numbers need no separate path.
 */
#include "schedule/UnitGrid.h"

#include <cmath>

namespace tarnevo {

bool CUnitGrid::IsUsable(const CDateTime& instant) {
    if (!instant.IsValid() || !std::isfinite(instant.value)) return false;
    return instant.value >= CDateTime::kMinValue && instant.value <= CDateTime::kMaxValue;
}

// C++ division truncates towards zero, so hour -1 would land in day 0; the correction gives -1 /
// 24 = -1.
int64_t CUnitGrid::FloorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

int64_t CUnitGrid::SecondOf(const CDateTime& instant) {
    return static_cast<int64_t>(std::llround(instant.ToLinear() * 86400.0));
}

// On an hour grid, linear 1.5 is second 129600, and 129600 / 3600 gives unit 36.
int64_t CUnitGrid::UnitOf(const CDateTime& instant) const {
    return FloorDiv(SecondOf(instant), 86400 / UnitsPerDay());
}

CDateTime CUnitGrid::Shift(const CDateTime& instant, int64_t units) const {
    return instant + UnitsToSpan(static_cast<double>(units), unit_);
}

int64_t CUnitGrid::First() const {
    return static_cast<int64_t>(CDateTime::kMinValue) * UnitsPerDay();
}

int64_t CUnitGrid::Last() const {
    return static_cast<int64_t>(std::floor(CDateTime::kMaxValue * UnitsPerDay()));
}

int64_t CUnitGrid::DayNumber(const CDateTime& instant) {
    return FloorDiv(SecondOf(instant), 86400);
}

int64_t CUnitGrid::DayNumberOfCivil(int year, int month, int day) {
    return DaysFromCivil(year, month, day);
}

// Day 1 gives 7 mod 7 = 0, a Sunday, and day -1 gives 5, a Friday.
int CUnitGrid::Weekday(int64_t dayNumber) {
    // Day 0, 1899-12-30, was a Saturday.
    return static_cast<int>(FloorMod(dayNumber + 6, 7));
}

}  // namespace tarnevo
