#pragma once

#include "model/archive/ClassRegistry.h"

namespace tarnevo {

// Every class a plan file may name: the model's records and those of the calendars, the arrow
// network, the settings, the table, the precedence templates and the resources.
CClassRegistry MakePlanClassRegistry();

}  // namespace tarnevo
