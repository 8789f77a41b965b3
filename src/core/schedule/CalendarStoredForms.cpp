// Stored forms of the calendar records.
#include "model/archive/Archive.h"
#include "schedule/Calendar.h"
#include "schedule/CalendarData.h"
#include "schedule/SpacialDay.h"
#include "schedule/TimeExtend.h"

namespace tarnevo {

// One routine serves reading and writing, so the order of the calls is the stored layout and must
// not change.
void CSpacialDay::Serialize(CArchive& ar) {
    ar.Version(schema, {kSchema}, "CSpacialDay");
    ar.DateTime(date);
    ar.Int32(working);
}

void CCalendarData::Serialize(CArchive& ar) {
    ar.Version(schema, {kSchema}, "CCalendarData");
    ar.Text(code);
    ar.Span(planSpan);
    ar.DateTime(reservedDate);
    ar.Text(name);
    ar.DateTime(planStart);
    // The flags pass through local copies: storing writes their values, and loading fills them and
    // hands them to the setters, which drop the working-time index. Reading straight into the
    // members would leave an old index in use.
    WeekFlags week = weekFlags_;
    for (auto& row : week) {
        for (int32_t& flag : row) ar.Int32(flag);
    }
    HourFlags hours = hourFlags_;
    for (int32_t& flag : hours) ar.Int32(flag);
    if (ar.IsLoading()) {
        SetWeekFlags(week);
        SetHourFlags(hours);
    }
    std::vector<std::unique_ptr<CSpacialDay>> days;
    if (ar.IsStoring()) {
        ar.ObjectList(specialDays_);
        return;
    }
    ar.ObjectList(days);
    // Clearing first makes a load replace the special days instead of adding to them. Null entries
    // are skipped, while order and duplicates are kept.
    ClearSpecialDays();
    for (const auto& day : days) {
        if (day) AppendSpecialDay(day->date, day->working);
    }
}

void CTimeExtend::Serialize(CArchive& ar) {
    ar.Version(version, {kVersion}, "CTimeExtend");
    ar.WordArray(offsets);
    ar.DateTime(date);
}

// Reserved fields hold their place in the sequence; leaving one out would shift everything read
// after it.
void CCalendar::Serialize(CArchive& ar) {
    ar.Version(version, {kVersion}, "CCalendar");
    ar.Text(baseCalendarCode);
    ar.Int32(unitWidth);
    ar.Int32(originOffset);
    ar.Int32(tierHeight);
    ar.Int32(tickLinesShown);
    ar.Int32(reserved1);
    ar.Int32(labelStride);
    ar.Int32(reserved2);
    ar.RawWord(scaleKind);
    ar.RawEnum(lineColour);
    ar.RawEnum(textColour);
    ar.Font(headerFont);
    ar.ObjectList(extends);
}

}  // namespace tarnevo
