#include "schedule/Calendar.h"

#include <algorithm>

namespace tarnevo {

CCalendar::CCalendar(const CCalendar& other)
    : version(other.version),
      baseCalendarCode(other.baseCalendarCode),
      unitWidth(other.unitWidth),
      originOffset(other.originOffset),
      tierHeight(other.tierHeight),
      tickLinesShown(other.tickLinesShown),
      reserved1(other.reserved1),
      labelStride(other.labelStride),
      reserved2(other.reserved2),
      scaleKind(other.scaleKind),
      lineColour(other.lineColour),
      textColour(other.textColour),
      headerFont(other.headerFont) {
    for (const auto& extend : other.extends)
        extends.push_back(std::make_unique<CTimeExtend>(*extend));
}

CCalendar& CCalendar::operator=(const CCalendar& other) {
    if (this != &other) *this = CCalendar(other);
    return *this;
}

CSpan CCalendar::Margin() const {
    static constexpr double kPeriodDays[] = {1.0 / 24.0, 1.0, 7.0, 10.0, 30.0, 50.0};
    // A width of zero or less (a damaged file) counts as 1 rather than dividing by zero.
    const int periods = 40 / std::max<int32_t>(unitWidth, 1) + 1;
    // An unknown kind read from a file must not index past the table.
    const int kind = std::clamp<int32_t>(scaleKind, Hour, Quarter);
    return CSpan(periods * kPeriodDays[kind]);
}

CFontRecord CCalendar::DefaultHeaderFont() {
    return CFontRecord::Chinese("Times New Roman", -11, 0);
}

}  // namespace tarnevo
