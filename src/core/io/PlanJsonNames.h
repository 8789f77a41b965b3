#pragma once

#include <cstdint>
#include <string>

#include "base/TimeUnit.h"

namespace tarnevo {

// The fixed names of the plan JSON form, shared by its reader and its writer.
inline constexpr const char* kPlanJsonFormat = "tarnevo-plan";
inline constexpr int kPlanJsonVersion = 1;

// Refusals the reader and the writer share: the writer leaves nothing to write that the
// reader would refuse.
inline constexpr const char* kStartRequired = "工程必须有开始时间。";
inline constexpr const char* kSpecialDayDateRequired = "特殊日期必须有日期。";
inline constexpr const char* kSpanOutOfRange = "数值超出范围。";

// "FS", "FF", "SF", "SS" for the relation type codes 0 to 3; any other code is shown as FS.
const char* RelationTypeName(int32_t type);
// The type code of a name, or -1.
int32_t RelationTypeFromName(const std::string& name);

// "day" or "hour".
const char* TimeUnitName(ETimeUnit unit);
bool TimeUnitFromName(const std::string& name, ETimeUnit& unit);

}  // namespace tarnevo
