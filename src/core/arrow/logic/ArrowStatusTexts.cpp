/*
 * Formats status texts from values already held by the work or project, computing no schedule
 * itself. The three work texts share Units, which joins a title, a count of whole units and the
 * unit's name.
 */
#include "arrow/logic/ArrowStatusTexts.h"

#include <algorithm>

#include "base/DateFormat.h"
#include "model/BaseProject.h"
#include "model/Work.h"

namespace tarnevo {

namespace {

// The unit is used twice, for converting the span and for its name, so number and name agree.
std::string Units(const char* title, const CSpan& span, ETimeUnit unit) {
    return std::string(title) + IntToText(WholeUnits(span, unit)) + UnitText(unit);
}

}  // namespace

std::string CArrowStatusTexts::Position(CPoint point) {
    return "位置X:" + IntToText(point.x) + ",Y:" + IntToText(point.y);
}

std::string CArrowStatusTexts::WorkTitle(const CWork& work) {
    return "[" + work.code + "]" + work.info.name;
}

std::string CArrowStatusTexts::Duration(const CWork& work, ETimeUnit unit) {
    return Units("持续时间:", work.timeInfo.plannedDuration, unit);
}

std::string CArrowStatusTexts::TotalFloat(const CWork& work, ETimeUnit unit) {
    return Units("总时差:", work.timeInfo.totalFloat, unit);
}

std::string CArrowStatusTexts::FreeFloat(const CWork& work, ETimeUnit unit) {
    return Units("自由时差:", work.timeInfo.freeFloat, unit);
}

std::string CArrowStatusTexts::TotalDuration(const CBaseProject& project) {
    const ETimeUnit unit = project.planInfo.timeUnit;
    // Only the total is kept from going below zero; the floats reach the text without such a
    // limit.
    const long units = std::max(0L, WholeUnits(project.planInfo.duration, unit));
    return "总工期:" + IntToText(units) + UnitText(unit);
}

}  // namespace tarnevo
