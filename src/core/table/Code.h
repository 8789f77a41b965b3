#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tarnevo {

// One permitted value of a classification code.
class CCodeValue {
public:
    int32_t version = 1;
    std::string value;
    int32_t sortOrder = 0;  // orders the groups of the work table
    std::string description;
};

// A classification code: a named dimension with its permitted values. Works hold one entry
// per code of their network, in the order of the network's `codes`.
class CCode {
public:
    int32_t version = 1;
    std::string name;  // identifies the code in work entries and grouping terms
    std::string description;
    std::vector<std::unique_ptr<CCodeValue>> values;
};

}  // namespace tarnevo
