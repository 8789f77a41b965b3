#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Colour.h"
#include "base/FontRecord.h"
#include "base/Span.h"
#include "schedule/TimeExtend.h"

namespace tarnevo {

// The project's time scale (the date ruler above the time-scaled views), not a working
// calendar: its stored settings with the values of a new project. The views give it its
// behaviour; only the margin, which is not stored, is worked out here.
class CArchive;

class CCalendar {
public:
    static constexpr int32_t kVersion = 1;
    enum EScaleKind : int32_t { Hour = 0, Day = 1, Week = 2, TenDays = 3, Month = 4, Quarter = 5 };

    int32_t version = kVersion;
    std::string baseCalendarCode;  // the working calendar whose idle time the views shade
    int32_t unitWidth = 10;
    int32_t originOffset = 0;  // logical units
    int32_t tierHeight = 20;
    int32_t tickLinesShown = 1;
    int32_t reserved1 = 0;    // stored and read back, nothing else
    int32_t labelStride = 0;  // set by the zoom
    int32_t reserved2 = 0;
    int32_t scaleKind = Day;
    CColour lineColour = Rgb(51, 153, 102);
    CColour textColour = Rgb(0, 0, 0);
    CFontRecord headerFont = DefaultHeaderFont();
    std::vector<std::unique_ptr<CTimeExtend>> extends;  // in date order

    CCalendar() = default;
    CCalendar(const CCalendar& other);
    CCalendar& operator=(const CCalendar& other);
    CCalendar(CCalendar&&) noexcept = default;
    CCalendar& operator=(CCalendar&&) noexcept = default;

    // How far the axis origin lies before the project start: 40 / unit width + 1 periods of
    // the scale kind (1 hour, 1 day, 7, 10, 30 or 50 days).
    CSpan Margin() const;

    static CFontRecord DefaultHeaderFont();

    void Serialize(CArchive& ar);
};

}  // namespace tarnevo
