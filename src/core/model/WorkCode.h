#pragma once

#include <cstdint>
#include <string>

#include "model/archive/PersistentObject.h"

namespace tarnevo {

// A work's value for one classification code of its network.
class CWorkCode : public CObject {
public:
    int32_t version = 1;
    std::string codeName;
    std::string value;  // a value of that code, or empty

    const char* ClassName() const override { return "CWorkCode"; }
    void Serialize(CArchive& ar) override;

    bool operator==(const CWorkCode&) const = default;
};

}  // namespace tarnevo
