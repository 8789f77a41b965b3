#pragma once

#include <cstdint>
#include <string>

namespace tarnevo {

// A work's value for one classification code of its network.
class CWorkCode {
public:
    int32_t version = 1;
    std::string codeName;
    std::string value;  // a value of that code, or empty

    bool operator==(const CWorkCode&) const = default;
};

}  // namespace tarnevo
