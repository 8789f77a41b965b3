#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/archive/PersistentObject.h"

namespace tarnevo {

// One permitted value of a classification code.
class CCodeValue : public CObject {
public:
    int32_t version = 1;
    std::string value;
    int32_t sortOrder = 0;  // orders the groups of the work table
    std::string description;

    CCodeValue() = default;
    CCodeValue(std::string value, int32_t sortOrder, std::string description);

    const char* ClassName() const override { return "CCodeValue"; }
    void Serialize(CArchive& ar) override;
};

// A classification code: a named dimension with its permitted values. Works hold one entry
// per code of their network, in the order of the network's `codes`.
class CCode : public CObject {
public:
    int32_t version = 1;
    std::string name;  // identifies the code in work entries and grouping terms
    std::string description;
    std::vector<std::unique_ptr<CCodeValue>> values;

    CCode() = default;
    CCode(std::string name, std::string description);

    const char* ClassName() const override { return "CCode"; }
    void Serialize(CArchive& ar) override;
};

// The codes of a new plan: work teams ("班组", 11 values) and divisional works ("分部工程",
// 9 values), each value numbered in order and described by its own name.
std::vector<std::unique_ptr<CCode>> DefaultCodes();

}  // namespace tarnevo
