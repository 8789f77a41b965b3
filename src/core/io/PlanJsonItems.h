#pragma once

#include <cstdint>
#include <string>

#include "io/JsonMembers.h"

namespace tarnevo {

class CBaseProject;
class CWork;

// Reading of the plan JSON members that both the plan reader and the operations of
// `tarnevo-cli apply` take: those of a work and a relation's type. Refusals throw
// CPlanJsonError naming the place.

// Takes the given members of a work into `work`, each absent one keeping the work's value:
// "name", "type", "calendar" (a calendar of `network`), the time record and "codeValues"
// (codes of `network`). Dates that follow from others (early finish, late dates) and the
// remaining duration of a work without progress follow what was given, as in the work
// dialog. `holdsNetwork` says the work stands for a sub-project: the calculation writes its
// planned duration, so its remaining time is not bounded by it. "code", "subproject" and
// the check for unknown members are the caller's. Progress that contradicts itself is refused
// as CheckProgress says.
void ReadWorkMembers(CJsonMembers& members, const CBaseProject& network, CWork& work,
                     bool holdsNetwork);

// Refuses progress the program never records, naming `place`: a work finished but not started
// (unless it has nothing to do: auxiliary, or no planned duration), or started and finished
// with its actual finish before its actual start. Actual dates whose flag is clear are left
// alone: taking progress back leaves them behind.
void CheckProgress(const std::string& place, const CWork& work);

// "FS", "FF", "SF" or "SS" as the relation type code; `fallback` when absent.
int32_t ReadRelationType(CJsonMembers& members, const std::string& member, int32_t fallback);

}  // namespace tarnevo
