#pragma once

namespace tarnevo {

class CClassRegistry;

// The persistent classes of the bar chart: the end-point marker figures.
void RegisterGanttClasses(CClassRegistry& registry);

}  // namespace tarnevo
