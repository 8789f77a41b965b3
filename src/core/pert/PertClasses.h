#pragma once

namespace tarnevo {

class CClassRegistry;

// The persistent classes of the precedence diagram: box templates and their cells.
void RegisterPertClasses(CClassRegistry& registry);

}  // namespace tarnevo
