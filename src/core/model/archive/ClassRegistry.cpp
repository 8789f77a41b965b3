/*
 * Keeps factories by class name; registering a name again replaces its factory.
 */
#include "model/archive/ClassRegistry.h"

namespace tarnevo {

void CClassRegistry::Register(const std::string& className, Factory factory) {
    factories_[className] = std::move(factory);
}

}  // namespace tarnevo
