#pragma once

#include <cstdint>
#include <string>

namespace tarnevo {

class CSpan;

// Validity of a date-time or span as stored in plan files.
enum class EDateStatus : int32_t { Valid = 0, Invalid = 1, Null = 2 };

// A civil (calendar) date and time of day; weekday 0 is Sunday.
struct CCivilDateTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 0;
    int dayOfYear = 0;  // 1-based
};

// An OLE automation date: days since 1899-12-30 00:00 as a double, with a status.
// Before 1899-12-30 the integer part counts days backwards while the fraction is still the
// time of day forwards (-1.25 is 1899-12-29 06:00), so arithmetic goes through a linear day
// count (see ToLinear / FromLinear). Valid range: years 100 to 9999.
class CDateTime {
public:
    double value = 0.0;
    EDateStatus status = EDateStatus::Valid;

    CDateTime() = default;
    explicit CDateTime(double oleValue, EDateStatus st = EDateStatus::Valid)
        : value(oleValue), status(st) {}

    // Invalid status when the fields are out of range (year 100-9999, month 1-12, ...).
    static CDateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                               int second = 0);
    // The value that means "no date": 0100-01-01 00:00, valid.
    static CDateTime NoDate();
    static constexpr double kNoDateValue = -657434.0;
    static constexpr double kMinValue = -657434.0;              // 0100-01-01 00:00
    static constexpr double kMaxValue = 2958465.99999999;       // 9999-12-31 23:59:59

    bool IsValid() const { return status == EDateStatus::Valid; }
    // True for the "no date" value (any time of day on 0100-01-01 counts).
    bool IsNoDate() const;

    // False when the status is not valid or the value is out of range.
    bool ToCivil(CCivilDateTime& out) const;
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Weekday() const;  // 0 Sunday .. 6 Saturday; -1 when invalid

    // The same day at 00:00.
    CDateTime DateOnly() const;

    // Linear day count: monotonic, fraction is the time of day also before 1899-12-30.
    double ToLinear() const;
    static CDateTime FromLinear(double linear);

    CDateTime operator+(const CSpan& span) const;
    CDateTime operator-(const CSpan& span) const;
    CDateTime& operator+=(const CSpan& span);
    CDateTime& operator-=(const CSpan& span);
    CSpan operator-(const CDateTime& other) const;

    // Comparison by the linear day count (both assumed valid).
    bool operator==(const CDateTime& o) const { return value == o.value && status == o.status; }
    bool operator<(const CDateTime& o) const { return ToLinear() < o.ToLinear(); }
    bool operator<=(const CDateTime& o) const { return ToLinear() <= o.ToLinear(); }
    bool operator>(const CDateTime& o) const { return ToLinear() > o.ToLinear(); }
    bool operator>=(const CDateTime& o) const { return ToLinear() >= o.ToLinear(); }

    // "YYYY-MM-DDTHH:MM:SS"; empty for an invalid value.
    std::string ToIsoString() const;
    // Parses "YYYY-MM-DD" or "YYYY-MM-DDTHH:MM[:SS]", every field exactly its width in digits;
    // false on anything else.
    static bool FromIsoString(const std::string& text, CDateTime& out);
};

// Days since 1899-12-30 of a proleptic Gregorian civil date (may be negative).
int64_t DaysFromCivil(int year, int month, int day);
// The inverse of DaysFromCivil.
void CivilFromDays(int64_t days, int& year, int& month, int& day);

}  // namespace tarnevo
