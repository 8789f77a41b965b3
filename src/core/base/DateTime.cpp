/*
 * Converts between calendar fields, ISO text and the stored day number, and does the date
 * arithmetic. Stored values before day 0 are not linear, so sums, differences and rounding go
 * through ToLinear, and sums come back through FromLinear. ToCivil is the shared way from a value
 * to its fields, used by the accessors, DateOnly and ToIsoString. FromCivil is the checked way
 * back and also serves FromIsoString.
 */
#include "base/DateTime.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "base/Span.h"

namespace tarnevo {

namespace {

// 0000-03-01 to 1899-12-30 in the era-based count.
constexpr int64_t kEpochShift = 693899;

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// m must be 1 to 12, as it indexes the table. FromCivil tests the month before it calls this.
int DaysInMonth(int y, int m) {
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

}  // namespace

// Proleptic Gregorian day count (the well-known era-based conversion), shifted so that
// 1899-12-30 is day 0.
int64_t DaysFromCivil(int year, int month, int day) {
    // The year is counted from March, so the leap day comes last; January and February belong to
    // the year before.
    int64_t y = year - (month <= 2 ? 1 : 0);
    // Rounds down for negative years too: y = -1 gives era -1 and yoe 399, which keeps yoe within
    // 0 to 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t mp = (month + 9) % 12;
    // (153 * mp + 2) / 5 is the number of days before month mp, with March as 0: April gives 31
    // and May 61.
    const int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - kEpochShift;
}

void CivilFromDays(int64_t days, int& year, int& month, int& day) {
    const int64_t z = days + kEpochShift;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days passed so far, so that dividing by 365 gives the year. For doe 1460,
    // a leap day, (1460 - 1) / 365 is 3; without the correction it would be 4, one year too far.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

CDateTime CDateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59) {
        return CDateTime(0.0, EDateStatus::Invalid);
    }
    const double dayNumber = static_cast<double>(DaysFromCivil(year, month, day));
    const double fraction = (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
    // Before 1899-12-30 the fraction is subtracted from the (negative) day number.
    const double v = dayNumber >= 0 ? dayNumber + fraction : dayNumber - fraction;
    return CDateTime(v);
}

CDateTime CDateTime::NoDate() { return CDateTime(kNoDateValue); }

// The time of day is subtracted on negative days, so 0100-01-01 runs from -657434 down to just
// above -657435.
bool CDateTime::IsNoDate() const {
    return IsValid() && value <= kNoDateValue && value > kNoDateValue - 1.0;
}

double CDateTime::ToLinear() const {
    if (value >= 0) return value;
    // The part behind the point is the time of day, so it is added back: -1.25 gives -1 + 0.25 =
    // -0.75.
    const double whole = std::trunc(value);
    return whole + (whole - value);
}

CDateTime CDateTime::FromLinear(double linear) {
    if (linear >= 0) return CDateTime(linear);
    // floor finds the midnight before the moment: -0.75 splits into -1 and 0.25, and is stored as
    // -1.25.
    double whole = std::floor(linear);
    double fraction = linear - whole;
    // A hair below midnight is midnight: otherwise the day count would be off by one in the
    // stored form, where the fraction is subtracted.
    if (fraction > 1.0 - 1e-9) {
        whole += 1.0;
        fraction = 0.0;
    }
    return CDateTime(fraction == 0.0 ? whole : whole - fraction);
}

bool CDateTime::ToCivil(CCivilDateTime& out) const {
    if (!IsValid() || !std::isfinite(value)) return false;
    // Round to the nearest second on the linear scale, then split into day and time of day.
    const double linear = ToLinear();
    // A coarse bound that keeps the cast to whole seconds within range; the exact limit on years
    // is tested after the conversion.
    if (!(linear > -700000.0 && linear < 3000000.0)) return false;
    const double seconds = std::round(linear * 86400.0);
    int64_t totalSeconds = static_cast<int64_t>(seconds);
    // Rounds the day down before day 0, so that secondOfDay stays within 0 to 86399. For -64800
    // seconds the day is -1 and 21600 seconds remain, which is 06:00.
    int64_t dayNumber = totalSeconds >= 0 ? totalSeconds / 86400 : -((-totalSeconds + 86399) / 86400);
    int64_t secondOfDay = totalSeconds - dayNumber * 86400;
    int y = 0, m = 0, d = 0;
    CivilFromDays(dayNumber, y, m, d);
    // Rounding to the second can carry the end of 9999 into the year 10000, which is refused here.
    // out is written only after this test, so a failure leaves it untouched.
    if (y < 100 || y > 9999) return false;
    out.year = y;
    out.month = m;
    out.day = d;
    out.hour = static_cast<int>(secondOfDay / 3600);
    out.minute = static_cast<int>((secondOfDay / 60) % 60);
    out.second = static_cast<int>(secondOfDay % 60);
    // 1899-12-30 was a Saturday.
    out.weekday = static_cast<int>(((dayNumber + 6) % 7 + 7) % 7);
    out.dayOfYear = static_cast<int>(dayNumber - DaysFromCivil(y, 1, 1) + 1);
    return true;
}

// Like the accessors below, it converts the whole value on each call and gives -1 on failure. The
// fields are those of the rounded time, so half a second before midnight already reads as the next
// day. Call ToCivil once when several fields are needed.
int CDateTime::Year() const {
    CCivilDateTime c;
    return ToCivil(c) ? c.year : -1;
}
int CDateTime::Month() const {
    CCivilDateTime c;
    return ToCivil(c) ? c.month : -1;
}
int CDateTime::Day() const {
    CCivilDateTime c;
    return ToCivil(c) ? c.day : -1;
}
int CDateTime::Hour() const {
    CCivilDateTime c;
    return ToCivil(c) ? c.hour : -1;
}
int CDateTime::Minute() const {
    CCivilDateTime c;
    return ToCivil(c) ? c.minute : -1;
}
int CDateTime::Second() const {
    CCivilDateTime c;
    return ToCivil(c) ? c.second : -1;
}
int CDateTime::Weekday() const {
    CCivilDateTime c;
    return ToCivil(c) ? c.weekday : -1;
}

CDateTime CDateTime::DateOnly() const {
    CCivilDateTime c;
    // A value that cannot be converted comes back unchanged, status included.
    if (!ToCivil(c)) return *this;
    return FromCivil(c.year, c.month, c.day);
}

CDateTime CDateTime::operator+(const CSpan& span) const {
    if (!IsValid() || !span.IsValid()) return CDateTime(0.0, EDateStatus::Invalid);
    // The sum is not checked against the range of years: a result past 9999 still has the Valid
    // status, and ToCivil then returns false for it.
    return FromLinear(ToLinear() + span.days);
}

CDateTime CDateTime::operator-(const CSpan& span) const { return *this + (-span); }

CDateTime& CDateTime::operator+=(const CSpan& span) { return *this = *this + span; }

CDateTime& CDateTime::operator-=(const CSpan& span) { return *this = *this - span; }

CSpan CDateTime::operator-(const CDateTime& other) const {
    if (!IsValid() || !other.IsValid()) return CSpan(0.0, EDateStatus::Invalid);
    return CSpan(ToLinear() - other.ToLinear());
}

std::string CDateTime::ToIsoString() const {
    CCivilDateTime c;
    if (!ToCivil(c)) return std::string();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", c.year, c.month, c.day, c.hour,
                  c.minute, c.second);
    return buf;
}

bool CDateTime::FromIsoString(const std::string& text, CDateTime& out) {
    // Fixed-width fields at fixed places: no sign, space or short field slips through, as a
    // scanf-style reading would let it.
    static constexpr std::string_view kForm = "0000-00-00T00:00:00";
    // The lengths stand for a date alone, a date with hour and minute, and the full form with
    // seconds.
    if (text.size() != 10 && text.size() != 16 && text.size() != kForm.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (kForm[i] == '0' ? !digit : text[i] != kForm[i]) return false;
    }
    const auto field = [&text](size_t at, size_t width) {
        // With the lengths allowed above, a field is either whole or absent. An absent one reads
        // as 0, so a date alone means 00:00:00.
        if (at >= text.size()) return 0;
        int value = 0;
        for (size_t i = at; i < at + width; ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    const CDateTime v =
        FromCivil(field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2), field(17, 2));
    // Catches digits that form no real date, such as 2023-02-29; out keeps its earlier value.
    if (!v.IsValid()) return false;
    out = v;
    return true;
}

}  // namespace tarnevo
