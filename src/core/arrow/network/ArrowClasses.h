#pragma once

namespace tarnevo {

class CClassRegistry;

// The persistent classes of the double-code network and of the diagram settings.
void RegisterArrowClasses(CClassRegistry& registry);

}  // namespace tarnevo
