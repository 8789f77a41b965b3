#pragma once

#include <cstdint>

#include "base/DateTime.h"
#include "base/Span.h"
#include "base/TimeUnit.h"

namespace tarnevo {

// Numbers the days (or hours) of the time line so that calendars can test and count units by
// integer position. Day number 0 is 1899-12-30; unit u of an hour grid is hour u mod 24 of
// day u div 24 (floor division, so dates before 1899-12-30 number on without a seam).
//
// An instant is placed to the nearest second, as dates are shown, so that a whole hour held as
// a fraction of a day never slips into the unit before it.
class CUnitGrid {
public:
    explicit CUnitGrid(ETimeUnit unit) : unit_(unit) {}

    ETimeUnit Unit() const { return unit_; }
    int UnitsPerDay() const { return unit_ == ETimeUnit::Day ? 1 : 24; }

    // False for an invalid status or a value outside 0100-01-01 .. 9999-12-31.
    static bool IsUsable(const CDateTime& instant);

    // Number of the unit holding the instant (which must be usable).
    int64_t UnitOf(const CDateTime& instant) const;
    // The instant moved by a whole number of units.
    CDateTime Shift(const CDateTime& instant, int64_t units) const;

    // The first and last unit that lie wholly or partly inside the date range: the limits no
    // walk through a calendar goes beyond.
    int64_t First() const;
    int64_t Last() const;

    static int64_t DayNumber(const CDateTime& instant);
    static int64_t DayNumberOfCivil(int year, int month, int day);
    static int Weekday(int64_t dayNumber);  // 0 Sunday .. 6 Saturday
    static int64_t FloorDiv(int64_t a, int64_t b);
    static int64_t FloorMod(int64_t a, int64_t b) { return a - FloorDiv(a, b) * b; }

private:
    static int64_t SecondOf(const CDateTime& instant);

    ETimeUnit unit_;
};

}  // namespace tarnevo
