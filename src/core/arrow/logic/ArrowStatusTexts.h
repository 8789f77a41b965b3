#pragma once

#include <string>

#include "base/TimeUnit.h"
#include "platform/Geometry.h"

namespace tarnevo {

class CBaseProject;
class CWork;

// The status-bar texts of the diagrams: the mouse position, the work under the mouse and the
// project's total duration, in the plan's time unit (0.5 day is 12 hours in an hour plan).
class CArrowStatusTexts {
public:
    // "位置X:%d,Y:%d".
    static std::string Position(CPoint point);
    // "[" code "]" name.
    static std::string WorkTitle(const CWork& work);
    // "持续时间:", "总时差:", "自由时差:" and the whole units with "天" or "小时".
    static std::string Duration(const CWork& work, ETimeUnit unit);
    static std::string TotalFloat(const CWork& work, ETimeUnit unit);
    static std::string FreeFloat(const CWork& work, ETimeUnit unit);
    // "总工期:%d天" / "总工期:%d小时" of the project information; a negative duration shows 0.
    static std::string TotalDuration(const CBaseProject& project);
};

}  // namespace tarnevo
