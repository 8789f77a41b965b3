/*
 * Translates between the words of the JSON form and the program's codes; a relation name's
 * position in kRelationNames is its type code, so the order of that table must not change.
 */
#include "io/PlanJsonNames.h"

namespace tarnevo {

namespace {

constexpr const char* kRelationNames[] = {"FS", "FF", "SF", "SS"};

}  // namespace

const char* RelationTypeName(int32_t type) {
    return type >= 0 && type < 4 ? kRelationNames[type] : kRelationNames[0];
}

int32_t RelationTypeFromName(const std::string& name) {
    for (int32_t type = 0; type < 4; ++type)
        if (name == kRelationNames[type]) return type;
    return -1;
}

const char* TimeUnitName(ETimeUnit unit) { return unit == ETimeUnit::Hour ? "hour" : "day"; }

// An unknown name leaves `unit` untouched.
bool TimeUnitFromName(const std::string& name, ETimeUnit& unit) {
    if (name != "day" && name != "hour") return false;
    unit = name == "hour" ? ETimeUnit::Hour : ETimeUnit::Day;
    return true;
}

}  // namespace tarnevo
