#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "model/archive/PersistentObject.h"

namespace tarnevo {

// The classes a plan file may name, from class name to factory. Reading refuses any other name.
class CClassRegistry {
public:
    using Factory = std::function<std::unique_ptr<CObject>()>;

    void Register(const std::string& className, Factory factory);
    template <typename T>
    void Register() {
        Register(T().ClassName(), [] { return std::make_unique<T>(); });
    }

    // The class's factory, which stays where it is as long as the registry; none when the name
    // is not registered. A reader asks once per class, not once per object.
    const Factory* Find(const std::string& className) const {
        const auto it = factories_.find(className);
        return it == factories_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, Factory> factories_;
};

}  // namespace tarnevo
