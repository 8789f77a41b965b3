#pragma once

#include <cstdint>

#include "base/DateTime.h"
#include "base/Span.h"

namespace tarnevo {

// The plan's time unit; the numbers are the stored flag values.
enum class ETimeUnit : int32_t { Hour = 0, Day = 1 };

// Guard against a span of whole hours landing a hair below the whole number in binary.
inline constexpr double kHourRoundingGuard = 5.787037037037037e-6;

// Whole units of a span: truncated days, or whole hours with the rounding guard. The guard is
// applied to the magnitude so that -5 hours stays -5 (adding it to a negative value would give -4).
long WholeUnits(double days, ETimeUnit unit);
inline long WholeUnits(const CSpan& span, ETimeUnit unit) { return WholeUnits(span.days, unit); }

// One unit as a span: one day or one hour.
CSpan OneUnit(ETimeUnit unit);
// A span of n whole units.
CSpan UnitsToSpan(double units, ETimeUnit unit);

// A finish is held as the first instant after its last unit: it is shown one unit earlier,
// and an edited finish gets the unit back when stored.
CDateTime FinishForDisplay(const CDateTime& storedFinish, ETimeUnit unit);
CDateTime FinishForStorage(const CDateTime& shownFinish, ETimeUnit unit);

// "天" or "小时".
const char* UnitText(ETimeUnit unit);

}  // namespace tarnevo
