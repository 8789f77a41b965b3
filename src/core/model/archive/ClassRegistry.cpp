#include "model/archive/ClassRegistry.h"

namespace tarnevo {

void CClassRegistry::Register(const std::string& className, Factory factory) {
    factories_[className] = std::move(factory);
}

std::unique_ptr<CObject> CClassRegistry::Create(const std::string& className) const {
    auto it = factories_.find(className);
    if (it == factories_.end()) return nullptr;
    return it->second();
}

}  // namespace tarnevo
