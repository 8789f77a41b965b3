/*
 * Holds a length of time as a fractional number of days with a status, and lets spans be added,
 * negated and ordered like plain numbers.
 */
#pragma once

#include "base/DateTime.h"

namespace tarnevo {

// A length of time in days (durations, lags, floats, remaining time), with a status.
class CSpan {
public:
    double days = 0.0;
    EDateStatus status = EDateStatus::Valid;

    CSpan() = default;
    // Explicit, so a bare number of hours cannot silently become days.
    explicit CSpan(double d, EDateStatus st = EDateStatus::Valid) : days(d), status(st) {}
    // Hours(6) is 0.25 days.
    static CSpan Hours(double hours) { return CSpan(hours / 24.0); }

    bool IsValid() const { return status == EDateStatus::Valid; }
    // Whole days, truncated toward zero.
    long WholeDays() const { return static_cast<long>(days); }

    CSpan operator+(const CSpan& o) const { return CSpan(days + o.days); }
    CSpan operator-(const CSpan& o) const { return CSpan(days - o.days); }
    CSpan operator-() const { return CSpan(-days, status); }
    // Compares the status too, unlike the ordering operators, so two spans can be both <= and >=
    // each other without being equal.
    bool operator==(const CSpan& o) const { return days == o.days && status == o.status; }
    bool operator<(const CSpan& o) const { return days < o.days; }
    bool operator<=(const CSpan& o) const { return days <= o.days; }
    bool operator>(const CSpan& o) const { return days > o.days; }
    bool operator>=(const CSpan& o) const { return days >= o.days; }
};

}  // namespace tarnevo
